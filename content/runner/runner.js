// The run buttons under the pages' Object Pascal samples, and the practice
// pages' "Lazarus-та ашу" button. The textbook shell
// injects this script, with Qt's qwebchannel.js, into its own pages only and
// in a world of its own: the page's scripts never see the bridge, and a page
// from anywhere else gets neither the script's bridge nor the buttons.
(function () {
    'use strict';
    if (typeof qt !== 'object' || !qt.webChannelTransport || window.ondaskorSamples)
        return;
    window.ondaskorSamples = true;

    var texts = {
        run: 'Іске қосу',
        reset: 'Бастапқы күйі',
        input: 'Енгізу',
        running: 'Бағдарлама компиляцияланып, іске қосылуда…',
        code: 'Мысалдың коды: өзгертуге болады. Tab шегініс жасайды, Esc одан кейінгі Tab-ты келесі батырмаға жібереді',
        output: 'Бағдарламаның нәтижесі',
        line: '-жол: ',
        project: 'Lazarus-та ашу',
        projectName: 'Lazarus-та ашу: осы беттегі бағдарламаның дайын жобасын Құжаттар бумасына көшіріп, ' +
            'Lazarus ортасында ашады',
        projectNote: 'Осы беттегі бағдарламаның дайын жобасы: көшірмесі Құжаттар бумасына жасалады'
    };

    function element(tag, className, text) {
        var node = document.createElement(tag);
        if (className)
            node.className = className;
        if (text !== undefined)
            node.textContent = text;
        return node;
    }

    // The pages' highlighting, redrawn for code the student edited earlier:
    // key words, strings, comments and numbers as the pages mark them.
    var keyWords = new RegExp('^(?:and|array|as|begin|case|class|const|constructor|destructor|div|do|downto|' +
        'else|end|except|finally|for|function|if|implementation|in|inherited|interface|is|mod|nil|not|object|' +
        'of|or|override|private|procedure|program|property|protected|public|published|read|record|repeat|set|' +
        'shl|shr|string|then|to|try|type|unit|until|uses|var|virtual|while|with|write|xor|abstract|Integer|' +
        'Double|Boolean|Char|Word|Int64|Real|Byte)$', 'i');
    var tokens = /(\{[^}]*\}?|\(\*[\s\S]*?(?:\*\)|$)|\/\/[^\n]*)|('(?:[^'\n]|'')*'?)|(\$[0-9A-Fa-f]+|\b\d+(?:\.\d+)?\b)|([A-Za-z_]\w*)/g;

    function highlighted(text) {
        var html = '';
        var last = 0;
        var escape = function (part) {
            return part.replace(/&/g, '&amp;').replace(/</g, '&lt;').replace(/>/g, '&gt;');
        };
        text.replace(tokens, function (match, comment, string, number, word, offset) {
            html += escape(text.slice(last, offset));
            last = offset + match.length;
            var kind = comment ? 'com' : string ? 'str' : number ? 'num' : keyWords.test(word) ? 'kw' : '';
            html += kind ? '<span class="' + kind + '">' + escape(match) + '</span>' : escape(match);
            return match;
        });
        return html + escape(text.slice(last));
    }

    // Marks a line of the code with a band behind it (the code stays editable).
    function markLine(pre, code, line) {
        pre.classList.toggle('sample-has-error', line > 0);
        if (line <= 0) {
            pre.style.removeProperty('--sample-error-top');
            return;
        }
        var style = getComputedStyle(code);
        var height = parseFloat(style.lineHeight) || parseFloat(style.fontSize) * 1.4;
        pre.style.setProperty('--sample-error-top', (code.offsetTop + (line - 1) * height) + 'px');
        pre.style.setProperty('--sample-error-height', height + 'px');
    }

    // The code as typed: the editor may hold a new line as a <br>, which
    // textContent would drop.
    function textOf(code) {
        return code.innerText;
    }

    function attach(bridge, page, sample, pre, info) {
        var code = pre.querySelector('code') || pre;
        var original = code.innerHTML;
        var originalText = code.textContent;
        if (sample.saved !== null && sample.saved !== undefined && sample.saved !== originalText)
            code.innerHTML = highlighted(sample.saved);

        code.setAttribute('contenteditable', 'plaintext-only');
        code.setAttribute('spellcheck', 'false');
        code.setAttribute('role', 'textbox');
        code.setAttribute('aria-multiline', 'true');
        code.setAttribute('aria-label', texts.code);
        code.classList.add('sample-editable');

        var panel = element('div', 'sample-runner');
        var buttons = element('div', 'sample-buttons');
        var run = element('button', 'sample-run', texts.run);
        run.type = 'button';
        var reset = element('button', 'sample-reset', texts.reset);
        reset.type = 'button';
        buttons.appendChild(run);
        buttons.appendChild(reset);

        var input = null;
        if (sample.input) {
            var label = element('label', 'sample-input-label', texts.input);
            input = element('textarea', 'sample-input');
            input.rows = 2;
            input.id = 'sample-input-' + sample.number;
            label.htmlFor = input.id;
            buttons.appendChild(label);
            buttons.appendChild(input);
        }
        var output = element('div', 'sample-output');
        output.setAttribute('role', 'status');
        output.setAttribute('aria-live', 'polite');
        output.setAttribute('aria-label', texts.output);
        output.hidden = true;
        panel.appendChild(buttons);
        panel.appendChild(output);
        pre.parentNode.insertBefore(panel, pre.nextSibling);

        if (!info.compiler) {
            run.textContent = info.install;
            run.disabled = true;
        }

        var releaseTab = false;
        var saveTimer = null;
        code.addEventListener('keydown', function (event) {
            if (event.key === 'Escape') {
                releaseTab = true;
                return;
            }
            if (event.key === 'Tab' && !releaseTab && !event.shiftKey) {
                event.preventDefault();
                document.execCommand('insertText', false, '  '); // kept in the undo history: Ctrl+Z takes it back
            }
            if (event.key !== 'Tab')
                releaseTab = false;
        });
        code.addEventListener('input', function () {
            markLine(pre, code, 0);
            clearTimeout(saveTimer);
            saveTimer = setTimeout(function () {
                saveTimer = null;
                bridge.save(page, sample.number, textOf(code));
            }, 400);
        });
        code.addEventListener('blur', function () {
            if (saveTimer !== null) {
                clearTimeout(saveTimer);
                saveTimer = null;
                bridge.save(page, sample.number, textOf(code));
            }
        });
        reset.addEventListener('click', function () {
            clearTimeout(saveTimer);
            code.innerHTML = original;
            markLine(pre, code, 0);
            bridge.forget(page, sample.number);
        });
        run.addEventListener('click', function () {
            run.disabled = true;
            output.hidden = false;
            output.textContent = texts.running;
            markLine(pre, code, 0);
            var text = textOf(code);
            bridge.save(page, sample.number, text === originalText ? '' : text);
            bridge.run(page, sample.number, text, input ? input.value : '');
        });

        return function show(result) {
            run.disabled = false;
            output.textContent = '';
            output.hidden = false;
            if (result.output) {
                output.appendChild(element('pre', 'sample-printed', result.output));
            }
            if (result.messages.length) {
                var list = element('ul', 'sample-errors');
                result.messages.forEach(function (message) {
                    var item = element('li', 'sample-error');
                    item.appendChild(element('span', 'sample-error-message',
                                             (message.line > 0 ? message.line + texts.line : '') + message.message));
                    if (message.explanation)
                        item.appendChild(element('span', 'sample-error-explanation', message.explanation));
                    list.appendChild(item);
                });
                output.appendChild(list);
                markLine(pre, code, result.messages[0].line);
            }
            output.appendChild(element('p', 'sample-summary sample-' + result.outcome, result.summary));
        };
    }

    // Under the page's heading, where the student meets it before the steps.
    // The bridge copies and opens the project it knows for this page: the
    // page names only itself.
    function addProjectButton(bridge, page) {
        var bar = element('div', 'project-bar');
        var button = element('button', 'project-open', texts.project);
        button.type = 'button';
        button.setAttribute('aria-label', texts.projectName);
        button.addEventListener('click', function () {
            bridge.openProject(page);
        });
        bar.appendChild(button);
        bar.appendChild(element('span', 'project-note', texts.projectNote));
        var head = document.querySelector('header.page-head');
        if (head)
            head.parentNode.insertBefore(bar, head.nextSibling);
        else
            document.body.insertBefore(bar, document.body.firstChild);
    }

    new QWebChannel(qt.webChannelTransport, function (channel) {
        var bridge = channel.objects.samples;
        var page = location.href;
        bridge.samplesOf(page, function (info) {
            if (!info)
                return;
            var samples = info.samples || [];
            if (!samples.length && !info.project) {
                document.documentElement.setAttribute('data-samples-ready', '0');
                return;
            }
            var link = document.createElement('link');
            link.rel = 'stylesheet';
            link.href = info.style;
            document.head.appendChild(link);
            if (info.project)
                addProjectButton(bridge, page);
            var blocks = document.querySelectorAll('pre.code');
            var shows = {};
            samples.forEach(function (sample) {
                var pre = blocks[sample.number - 1];
                if (pre)
                    shows[sample.number] = attach(bridge, page, sample, pre, info);
            });
            bridge.finished.connect(function (finishedPage, number, result) {
                if (finishedPage === page && shows[number])
                    shows[number](result);
            });
            document.documentElement.setAttribute('data-samples-ready', String(Object.keys(shows).length));
        });
    });
})();
