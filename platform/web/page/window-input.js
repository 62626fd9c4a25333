'use strict';
// The input of the desktop's windows, queued for the program: presses and releases of a pointer on
// a window's canvas (at the window's own pixels), a pointer the browser takes over, a canvas whose
// pixels the browser lost and gave back, and the keys pressed while a window is in use.

// Keys whose browser handling would scroll the page or take the focus out of the windows.
const keysKeptFromThePage = new Set([
  'Tab', 'Enter', ' ', 'Spacebar', 'Escape', 'ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown',
]);

// The pointer's place in the window's own pixels.
function corvulineClientPoint(w, e) {
  const box = w.canvas.getBoundingClientRect();
  return {
    x: Math.floor(((e.clientX - box.left) * w.canvas.width) / box.width),
    y: Math.floor(((e.clientY - box.top) * w.canvas.height) / box.height),
  };
}

// Queues the pointer's presses and releases on window `w`'s canvas.
function corvulineListenToClient(desktop, w) {
  const canvas = w.canvas;
  canvas.addEventListener('pointerdown', (e) => {
    if (!e.isPrimary) return;
    e.preventDefault();
    desktop.activatedByUser(w);
    canvas.setPointerCapture(e.pointerId);
    const p = corvulineClientPoint(w, e);
    desktop.queue({
      window: w.id, kind: EventKind.PointerDown, x: p.x, y: p.y, button: e.button,
      time: Math.round(e.timeStamp), pointer: PointerKind[e.pointerType] ?? 0,
    });
  });
  canvas.addEventListener('pointerup', (e) => {
    if (!e.isPrimary) return;
    const p = corvulineClientPoint(w, e);
    desktop.queue({ window: w.id, kind: EventKind.PointerUp, x: p.x, y: p.y, button: e.button });
  });
  // The browser took the pointer over (a pan or a pinch): released where nothing is clicked.
  canvas.addEventListener('pointercancel', (e) => {
    if (!e.isPrimary) return;
    desktop.queue({ window: w.id, kind: EventKind.PointerUp, x: -1, y: -1, button: 0 });
  });
  canvas.addEventListener('contextmenu', (e) => e.preventDefault());
  canvas.addEventListener('contextrestored', () =>
    desktop.queue({ window: w.id, kind: EventKind.Exposed }));
}

// Queues the keys pressed on the page for the window in use, with whether the key is held and
// repeating; those the browser would act on itself stay in the windows, but for what the page
// does itself (corvulinePageKey).
function corvulineListenToKeys(desktop) {
  document.addEventListener('keydown', (e) => {
    const w = desktop.windows.get(desktop.active);
    if (!w || w.frame.hidden || w.frame.inert) return;
    if (keysKeptFromThePage.has(e.key)) e.preventDefault();
    if (corvulinePageKey(desktop, w, e)) return;
    const modifiers = (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0);
    desktop.queue({ window: w.id, kind: EventKind.KeyDown, key: e.key, modifiers, repeat: e.repeat });
  }, true);
}

// The keys the page answers itself, as a dialog on the web does: Escape closes a modal window,
// and the caption's close box is a stop of Tab after the window's last (before its first with
// Shift), where Enter or Space presses it. True when the key is taken.
function corvulinePageKey(desktop, w, e) {
  if (e.ctrlKey || e.altKey || e.metaKey) return false;
  if (e.key === 'Escape' && w.frame.getAttribute('aria-modal') === 'true') {
    if (!e.repeat) desktop.queue({ window: w.id, kind: EventKind.CloseBox });
    return true;
  }
  const mirror = globalThis.corvulineAccessibility;
  if (!mirror) return false;
  const onCloseBox = document.activeElement === w.close;
  if (onCloseBox && (e.key === 'Enter' || e.key === ' ')) {
    if (!e.repeat) desktop.queue({ window: w.id, kind: EventKind.CloseBox });
    return true;
  }
  if (e.key !== 'Tab') return false;
  const { first, last } = mirror.tabStops(w);
  const focused = mirror.focusedElement(w);
  if (!onCloseBox) {
    if (focused !== (e.shiftKey ? first : last)) return false;
    w.close.focus({ preventScroll: true });
    return true;
  }
  // Back into the window: at the stop the program's focus is on, or through the program's own
  // Tab, which goes round from the stop at the other end.
  const into = e.shiftKey ? last : first;
  if (!into || focused === into) {
    (into ?? w.close).focus({ preventScroll: true });
    return true;
  }
  focused?.focus({ preventScroll: true });
  return false;
}
