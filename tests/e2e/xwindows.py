"""The window system as the end-to-end test sees it: the visible top-level
windows of a process and their captions, the close box, mouse clicks and
keys, and the pixels of a window. Plain Xlib through ctypes, so the test
needs nothing but the X libraries every Qt program already pulls in."""
import ctypes
import time

_x = ctypes.CDLL("libX11.so.6")
_xtst = ctypes.CDLL("libXtst.so.6")

Window = ctypes.c_ulong
Atom = ctypes.c_ulong
_display_p = ctypes.c_void_p


class _Attributes(ctypes.Structure):
    _fields_ = [("x", ctypes.c_int), ("y", ctypes.c_int), ("width", ctypes.c_int), ("height", ctypes.c_int),
                ("border_width", ctypes.c_int), ("depth", ctypes.c_int), ("visual", ctypes.c_void_p),
                ("root", Window), ("c_class", ctypes.c_int), ("bit_gravity", ctypes.c_int),
                ("win_gravity", ctypes.c_int), ("backing_store", ctypes.c_int),
                ("backing_planes", ctypes.c_ulong), ("backing_pixel", ctypes.c_ulong),
                ("save_under", ctypes.c_int), ("colormap", ctypes.c_ulong), ("map_installed", ctypes.c_int),
                ("map_state", ctypes.c_int), ("all_event_masks", ctypes.c_long),
                ("your_event_mask", ctypes.c_long), ("do_not_propagate_mask", ctypes.c_long),
                ("override_redirect", ctypes.c_int), ("screen", ctypes.c_void_p)]


class _ClientMessage(ctypes.Structure):
    _fields_ = [("type", ctypes.c_int), ("serial", ctypes.c_ulong), ("send_event", ctypes.c_int),
                ("display", ctypes.c_void_p), ("window", Window), ("message_type", Atom),
                ("format", ctypes.c_int), ("data", ctypes.c_long * 5), ("pad", ctypes.c_long * 12)]


class _Image(ctypes.Structure):
    _fields_ = [("width", ctypes.c_int), ("height", ctypes.c_int), ("xoffset", ctypes.c_int),
                ("format", ctypes.c_int), ("data", ctypes.c_void_p), ("byte_order", ctypes.c_int),
                ("bitmap_unit", ctypes.c_int), ("bitmap_bit_order", ctypes.c_int), ("bitmap_pad", ctypes.c_int),
                ("depth", ctypes.c_int), ("bytes_per_line", ctypes.c_int), ("bits_per_pixel", ctypes.c_int)]


_x.XOpenDisplay.restype = _display_p
_x.XOpenDisplay.argtypes = [ctypes.c_char_p]
_x.XCloseDisplay.argtypes = [_display_p]
_x.XDefaultRootWindow.restype = Window
_x.XDefaultRootWindow.argtypes = [_display_p]
_x.XInternAtom.restype = Atom
_x.XInternAtom.argtypes = [_display_p, ctypes.c_char_p, ctypes.c_int]
_x.XQueryTree.argtypes = [_display_p, Window, ctypes.POINTER(Window), ctypes.POINTER(Window),
                          ctypes.POINTER(ctypes.POINTER(Window)), ctypes.POINTER(ctypes.c_uint)]
_x.XFree.argtypes = [ctypes.c_void_p]
_x.XGetWindowProperty.argtypes = [_display_p, Window, Atom, ctypes.c_long, ctypes.c_long, ctypes.c_int, Atom,
                                  ctypes.POINTER(Atom), ctypes.POINTER(ctypes.c_int),
                                  ctypes.POINTER(ctypes.c_ulong), ctypes.POINTER(ctypes.c_ulong),
                                  ctypes.POINTER(ctypes.c_void_p)]
_x.XGetWindowAttributes.argtypes = [_display_p, Window, ctypes.POINTER(_Attributes)]
_x.XTranslateCoordinates.argtypes = [_display_p, Window, Window, ctypes.c_int, ctypes.c_int,
                                     ctypes.POINTER(ctypes.c_int), ctypes.POINTER(ctypes.c_int),
                                     ctypes.POINTER(Window)]
_x.XSendEvent.argtypes = [_display_p, Window, ctypes.c_int, ctypes.c_long, ctypes.c_void_p]
_x.XSync.argtypes = [_display_p, ctypes.c_int]
_x.XGetImage.restype = ctypes.POINTER(_Image)
_x.XGetImage.argtypes = [_display_p, Window, ctypes.c_int, ctypes.c_int, ctypes.c_uint, ctypes.c_uint,
                         ctypes.c_ulong, ctypes.c_int]
_x.XGetPixel.restype = ctypes.c_ulong
_x.XGetPixel.argtypes = [ctypes.POINTER(_Image), ctypes.c_int, ctypes.c_int]
_x.XDestroyImage.argtypes = [ctypes.POINTER(_Image)]
_x.XStringToKeysym.restype = ctypes.c_ulong
_x.XStringToKeysym.argtypes = [ctypes.c_char_p]
_x.XKeysymToKeycode.restype = ctypes.c_ubyte
_x.XKeysymToKeycode.argtypes = [_display_p, ctypes.c_ulong]
_xtst.XTestFakeMotionEvent.argtypes = [_display_p, ctypes.c_int, ctypes.c_int, ctypes.c_int, ctypes.c_ulong]
_xtst.XTestFakeButtonEvent.argtypes = [_display_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]
_xtst.XTestFakeKeyEvent.argtypes = [_display_p, ctypes.c_uint, ctypes.c_int, ctypes.c_ulong]

# Windows vanish while they are looked at; Xlib's default handler would end
# the test on the first BadWindow.
_ErrorHandler = ctypes.CFUNCTYPE(ctypes.c_int, ctypes.c_void_p, ctypes.c_void_p)
_ignore_errors = _ErrorHandler(lambda display, event: 0)
_x.XSetErrorHandler(_ignore_errors)

_CLIENT_MESSAGE = 33
_VIEWABLE = 2
_Z_PIXMAP = 2


class Display:
    def __init__(self, name):
        self._d = _x.XOpenDisplay(name.encode())
        if not self._d:
            raise RuntimeError(f"cannot open display {name}")
        self._root = _x.XDefaultRootWindow(self._d)

    def close(self):
        _x.XCloseDisplay(self._d)

    def _atom(self, name):
        return _x.XInternAtom(self._d, name.encode(), 0)

    def _property(self, window, name, kind):
        actual_type, actual_format = Atom(), ctypes.c_int()
        count, after, data = ctypes.c_ulong(), ctypes.c_ulong(), ctypes.c_void_p()
        status = _x.XGetWindowProperty(self._d, window, self._atom(name), 0, 4096, 0, self._atom(kind),
                                       ctypes.byref(actual_type), ctypes.byref(actual_format),
                                       ctypes.byref(count), ctypes.byref(after), ctypes.byref(data))
        if status != 0 or not data.value:
            return None
        try:
            if actual_format.value == 8:
                return ctypes.string_at(data.value, count.value)
            if actual_format.value == 32:
                return list((ctypes.c_ulong * count.value).from_address(data.value))
            return None
        finally:
            _x.XFree(data)

    def windows(self, pid=None):
        """Visible top-level windows, optionally of one process: (id, caption)."""
        root, parent = Window(), Window()
        children, count = ctypes.POINTER(Window)(), ctypes.c_uint()
        if not _x.XQueryTree(self._d, self._root, ctypes.byref(root), ctypes.byref(parent),
                             ctypes.byref(children), ctypes.byref(count)):
            return []
        ids = [children[i] for i in range(count.value)]
        if children:
            _x.XFree(children)
        found = []
        for window in ids:
            attributes = _Attributes()
            if not _x.XGetWindowAttributes(self._d, window, ctypes.byref(attributes)):
                continue
            if attributes.map_state != _VIEWABLE:
                continue
            owner = self._property(window, "_NET_WM_PID", "CARDINAL")
            if pid is not None and owner != [pid]:
                continue
            name = self._property(window, "_NET_WM_NAME", "UTF8_STRING")
            if name is None:
                continue
            found.append((window, name.decode("utf-8", "replace")))
        return found

    def pid_of(self, window):
        owner = self._property(window, "_NET_WM_PID", "CARDINAL")
        return owner[0] if owner else None

    def wait_for_window(self, caption, pid=None, timeout=30.0, alive=None):
        """The window with exactly this caption; None after the timeout or
        when alive() turns false."""
        deadline = time.monotonic() + timeout
        while time.monotonic() < deadline:
            for window, name in self.windows(pid):
                if name == caption:
                    return window
            if alive is not None and not alive():
                return None
            time.sleep(0.1)
        return None

    def geometry(self, window):
        """Left, top (on the screen), width, height."""
        attributes = _Attributes()
        _x.XGetWindowAttributes(self._d, window, ctypes.byref(attributes))
        x, y, child = ctypes.c_int(), ctypes.c_int(), Window()
        _x.XTranslateCoordinates(self._d, window, self._root, 0, 0, ctypes.byref(x), ctypes.byref(y),
                                 ctypes.byref(child))
        return x.value, y.value, attributes.width, attributes.height

    def close_window(self, window):
        """What the close box does: WM_DELETE_WINDOW."""
        event = _ClientMessage()
        event.type = _CLIENT_MESSAGE
        event.window = window
        event.message_type = self._atom("WM_PROTOCOLS")
        event.format = 32
        event.data[0] = self._atom("WM_DELETE_WINDOW")
        event.data[1] = 0
        _x.XSendEvent(self._d, window, 0, 0, ctypes.byref(event))
        _x.XSync(self._d, 0)

    def click(self, window, x, y):
        """A left click at (x, y) inside the window."""
        left, top, _, _ = self.geometry(window)
        _xtst.XTestFakeMotionEvent(self._d, -1, left + x, top + y, 0)
        _x.XSync(self._d, 0)
        time.sleep(0.05)
        _xtst.XTestFakeButtonEvent(self._d, 1, 1, 0)
        _xtst.XTestFakeButtonEvent(self._d, 1, 0, 0)
        _x.XSync(self._d, 0)

    def key(self, name):
        """Presses and releases one key, by its keysym name ("Down", "Return")."""
        code = _x.XKeysymToKeycode(self._d, _x.XStringToKeysym(name.encode()))
        _xtst.XTestFakeKeyEvent(self._d, code, 1, 0)
        _xtst.XTestFakeKeyEvent(self._d, code, 0, 0)
        _x.XSync(self._d, 0)

    def pixels(self, window, x, y, width, height, step=2):
        """The rectangle's pixels sampled every `step` pixels, as a tuple:
        equal tuples mean the rectangle shows the same."""
        image = _x.XGetImage(self._d, window, x, y, width, height, 0xFFFFFFFF, _Z_PIXMAP)
        if not image:
            return ()
        try:
            return tuple(_x.XGetPixel(image, i, j) & 0xFFFFFF
                         for j in range(0, height, step) for i in range(0, width, step))
        finally:
            _x.XDestroyImage(image)

    def colours(self, window, x, y, width, height, step=4):
        """The distinct colours in a rectangle of the window, sampled every
        `step` pixels."""
        image = _x.XGetImage(self._d, window, x, y, width, height, 0xFFFFFFFF, _Z_PIXMAP)
        if not image:
            return set()
        try:
            return {_x.XGetPixel(image, i, j) & 0xFFFFFF
                    for j in range(0, height, step) for i in range(0, width, step)}
        finally:
            _x.XDestroyImage(image)
