#!/bin/sh
DoExitAsm ()
{ echo "An error occurred while assembling $1"; exit 1; }
DoExitLink ()
{ echo "An error occurred while linking $1"; exit 1; }
echo Linking /tmp/ondaskor-samples-za17d2rr/together/together
OFS=$IFS
IFS="
"
/usr/bin/ld.bfd -b elf64-x86-64 -m elf_x86_64     -s  -L. -o /tmp/ondaskor-samples-za17d2rr/together/together -T link22243.res -e _start
if [ $? != 0 ]; then DoExitLink /tmp/ondaskor-samples-za17d2rr/together/together; fi
IFS=$OFS
