'use strict';
// The desktop the web adapter (platform/web/web_display.cpp) draws on. It is the page's window
// manager: each window of the program is a frame in the page with a caption bar (its caption and
// a close box) and a canvas for its client area; it stacks, activates, drags and places them,
// makes the rest of the page inert while a modal window shows, and queues the input the program
// takes with takeEvent (waiting with whenEventQueued).
//
// Units: a window's place is in CSS pixels of the desktop (the layer's screen); its client area
// and the pointer's places are the window's own pixels, devicePixelRatio of them to a CSS pixel,
// so that text and lines are drawn at the device's resolution.

// The kinds of queued event, numbered as the adapter reads them (platform/web/web_input.h;
// tests/web/test_shared_figures.mjs compares the two).
const EventKind = Object.freeze({
  PointerDown: 1,
  PointerUp: 2,
  KeyDown: 3,
  CloseBox: 4,
  Activated: 5,
  Moved: 6,
  Exposed: 7,
});
const PointerKind = Object.freeze({ mouse: 0, pen: 1, touch: 2 });

// A window's frame as desktop.css draws it, in CSS pixels: the border and padding around the
// caption bar and canvas, and the caption bar with the gap under it. The desktop places windows
// from these figures, so it never has to ask the browser for a layout while the program runs
// (tests/web/test_shared_figures.mjs compares them with desktop.css).
const Frame = Object.freeze({ border: 1, padding: 2, caption: 19 });

// Keys whose browser handling would scroll the page or take the focus out of the windows.
const keysKeptFromThePage = new Set([
  'Tab', 'Enter', ' ', 'Spacebar', 'Escape', 'ArrowLeft', 'ArrowRight', 'ArrowUp', 'ArrowDown',
]);

class CorvulineDesktop {
  constructor(element) {
    this.element = element;
    // The layout is scaled once, when the windows are built: the ratio of that moment holds.
    this.ratio = window.devicePixelRatio || 1;
    this.windows = new Map();
    this.events = [];
    this.wake = null;
    this.topLayer = 0;
    this.active = 0;
    this.mainWindow = 0;
    this.modalStack = [];
    // Where the desktop's origin lies on the page (a narrow page moves the windows so that the
    // main window fits), and the scale that fits it to the page's width.
    this.shift = { x: 0, y: 0 };
    this.fit = 1;
    // The page's size in CSS pixels, asked of the browser once and again when it changes.
    this.pageSize = null;
    document.addEventListener('keydown', (e) => this.onKeyDown(e), true);
    window.addEventListener('resize', () => {
      this.pageSize = null;
      this.fitToPage();
    });
  }

  devicePixelRatio() {
    return this.ratio;
  }

  setTitle(title) {
    document.title = title;
  }

  // The page's size in CSS pixels of the desktop.
  screenSize() {
    const page = this.page();
    return [Math.round(page.width / this.fit), Math.round(page.height / this.fit)];
  }

  page() {
    if (!this.pageSize) {
      const page = document.documentElement;
      this.pageSize = { width: page.clientWidth, height: page.clientHeight };
    }
    return this.pageSize;
  }

  // A window's outer size, and where its canvas lies inside it, in CSS pixels.
  frameWidth(w) {
    return w.canvas.width / this.ratio + 2 * (Frame.border + Frame.padding);
  }

  frameHeight(w) {
    return w.canvas.height / this.ratio + 2 * (Frame.border + Frame.padding) + Frame.caption;
  }

  clientOffset() {
    return { x: Frame.padding, y: Frame.padding + Frame.caption };
  }

  createWindow(id, caption, left, top, width, height, dialog) {
    const frame = document.createElement('section');
    frame.className = 'window';
    frame.hidden = true;
    const bar = document.createElement('div');
    bar.className = 'caption';
    const text = document.createElement('span');
    text.className = 'caption-text';
    const close = document.createElement('button');
    close.className = 'close-box';
    close.type = 'button';
    close.tabIndex = -1;
    close.setAttribute('aria-label', 'Close');
    bar.append(text, close);
    const canvas = document.createElement('canvas');
    canvas.className = 'client';
    canvas.width = width;
    canvas.height = height;
    canvas.style.width = `${width / this.ratio}px`;
    canvas.style.height = `${height / this.ratio}px`;
    frame.append(bar, canvas);
    this.element.append(frame);
    const w = {
      id, frame, text, canvas, left, top, dialog,
      context: canvas.getContext('2d', { alpha: false }),
      modalFor: 0,
    };
    this.windows.set(id, w);
    if (!dialog && this.mainWindow === 0) this.mainWindow = id;
    this.setCaption(id, caption);
    this.listenToCaption(w, bar, close);
    this.listenToClient(w);
  }

  destroyWindow(id) {
    const w = this.windows.get(id);
    if (!w) return;
    this.hide(id);
    w.frame.remove();
    this.windows.delete(id);
    if (this.mainWindow === id) this.mainWindow = 0;
  }

  setCaption(id, caption) {
    const w = this.windows.get(id);
    if (!w) return;
    w.text.textContent = caption;
    w.frame.setAttribute('aria-label', caption.trim());
  }

  setPosition(id, left, top) {
    const w = this.windows.get(id);
    if (!w) return;
    w.left = left;
    w.top = top;
    this.place(w);
  }

  setModalFor(modal, parent) {
    const w = this.windows.get(modal);
    if (w) w.modalFor = parent;
  }

  show(id) {
    const w = this.windows.get(id);
    if (!w || !w.frame.hidden) return;
    w.frame.hidden = false;
    if (w.modalFor) {
      w.frame.setAttribute('aria-modal', 'true');
      this.modalStack.push(id);
    }
    if (id === this.mainWindow) this.fitToPage();
    this.place(w);
    this.raise(w);
    this.updateInert();
  }

  hide(id) {
    const w = this.windows.get(id);
    if (!w || w.frame.hidden) return;
    w.frame.hidden = true;
    this.modalStack = this.modalStack.filter((m) => m !== id);
    if (this.active === id) this.active = 0;
    this.updateInert();
  }

  // Raises the window and gives it the keyboard.
  activate(id) {
    const w = this.windows.get(id);
    if (!w) return;
    this.raise(w);
    this.active = id;
    for (const other of this.windows.values())
      other.frame.classList.toggle('active', other.id === id);
  }

  // `bytes` are the rectangle's pixels as the canvas takes them: R, G, B, A.
  putPixels(id, bytes, x, y, width, height) {
    const w = this.windows.get(id);
    if (w) w.context.putImageData(new ImageData(bytes, width, height), x, y);
  }

  // The program has ended: its windows are gone, and the page says so.
  ended() {
    const notice = document.createElement('div');
    notice.className = 'notice';
    const heading = document.createElement('h1');
    heading.textContent = `${document.title} has closed.`;
    const again = document.createElement('button');
    again.type = 'button';
    again.textContent = 'Open it again';
    again.addEventListener('click', () => window.location.reload());
    notice.append(heading, again);
    this.element.append(notice);
  }

  // The program could not start at all (its module failed to load or stopped).
  failed(message) {
    const notice = document.createElement('div');
    notice.className = 'notice';
    notice.setAttribute('role', 'alert');
    const heading = document.createElement('h1');
    heading.textContent = 'Application Error';
    const text = document.createElement('p');
    text.textContent = message;
    notice.append(heading, text);
    this.element.append(notice);
  }

  takeEvent() {
    return this.events.shift();
  }

  whenEventQueued() {
    if (this.events.length > 0) return Promise.resolve();
    return new Promise((resolve) => {
      this.wake = resolve;
    });
  }

  queue(event) {
    this.events.push(event);
    if (this.wake) {
      const wake = this.wake;
      this.wake = null;
      wake();
    }
  }

  // Places a window at its place on the desktop, moved onto the page: its caption always stays
  // within reach. Unless the user has just dragged it there, the window moves up or left just as
  // far as it needs to lie whole on the page, as a desktop keeps a window it opens on the screen
  // (1920 x 1080 at 175 % leaves a page 617 pixels high); one larger than the page goes to its
  // top or left edge, and the page scrolls to the rest.
  place(w, { dragged = false } = {}) {
    const page = this.screenSize();
    const width = this.frameWidth(w);
    let left = w.left + this.shift.x;
    let top = w.top + this.shift.y;
    if (!dragged) {
      left = Math.max(0, Math.min(left, page[0] - width));
      top = Math.max(0, Math.min(top, page[1] - this.frameHeight(w)));
    }
    left = Math.max(Math.min(left, page[0] - 40), 40 - width);
    top = Math.max(0, Math.min(top, page[1] - 24));
    w.frame.style.left = `${left}px`;
    w.frame.style.top = `${top}px`;
    w.pageLeft = left;
    w.pageTop = top;
  }

  raise(w) {
    w.frame.style.zIndex = String(++this.topLayer);
  }

  // While a modal window shows, every other window is inert: no pointer, no keyboard.
  updateInert() {
    const top = this.modalStack.length > 0 ? this.modalStack[this.modalStack.length - 1] : 0;
    for (const w of this.windows.values()) w.frame.inert = top !== 0 && w.id !== top;
  }

  // On a page narrower than the main window at its designed place, the desktop moves so that
  // the main window sits in the page's top-left corner, and is scaled down to the page's width
  // where even that is too narrow (a phone). Called at start and whenever the page's size changes
  // (a rotation).
  fitToPage() {
    const main = this.windows.get(this.mainWindow);
    if (!main) return;
    const pageWidth = this.page().width;
    const width = this.frameWidth(main);
    if (main.left + width <= pageWidth) {
      this.shift = { x: 0, y: 0 };
      this.fit = 1;
    } else {
      this.shift = { x: -main.left, y: -main.top };
      this.fit = Math.min(1, pageWidth / width);
    }
    this.element.style.transform = this.fit < 1 ? `scale(${this.fit})` : '';
    this.element.style.width = `${pageWidth / this.fit}px`;
    for (const w of this.windows.values()) if (!w.frame.hidden) this.place(w);
    this.updateHeight();
  }

  // The desktop reaches down to its lowest window, so that the page scrolls to it.
  updateHeight() {
    let bottom = this.page().height / this.fit;
    for (const w of this.windows.values())
      if (!w.frame.hidden) bottom = Math.max(bottom, w.pageTop + this.frameHeight(w));
    this.element.style.height = `${bottom}px`;
  }

  // A press on an inactive window activates it first, as a desktop's window manager does.
  activatedByUser(w) {
    if (this.active === w.id) return;
    this.activate(w.id);
    this.queue({ window: w.id, kind: EventKind.Activated });
  }

  listenToCaption(w, bar, close) {
    let drag = null;
    bar.addEventListener('pointerdown', (e) => {
      if (!e.isPrimary || e.button !== 0 || e.target === close) return;
      e.preventDefault();
      this.activatedByUser(w);
      bar.setPointerCapture(e.pointerId);
      drag = { x: e.clientX, y: e.clientY, left: w.pageLeft, top: w.pageTop };
    });
    bar.addEventListener('pointermove', (e) => {
      if (!drag) return;
      const left = drag.left + (e.clientX - drag.x) / this.fit;
      const top = Math.max(0, drag.top + (e.clientY - drag.y) / this.fit);
      w.frame.style.left = `${left}px`;
      w.frame.style.top = `${top}px`;
      w.pageLeft = left;
      w.pageTop = top;
    });
    const endDrag = () => {
      if (!drag) return;
      drag = null;
      w.pageLeft = Math.round(w.pageLeft);
      w.pageTop = Math.round(w.pageTop);
      w.left = w.pageLeft - this.shift.x;
      w.top = w.pageTop - this.shift.y;
      this.place(w, { dragged: true });
      this.updateHeight();
      this.queue({ window: w.id, kind: EventKind.Moved, x: w.left, y: w.top });
    };
    bar.addEventListener('pointerup', endDrag);
    bar.addEventListener('pointercancel', endDrag);
    close.addEventListener('pointerdown', (e) => {
      if (e.button === 0) this.activatedByUser(w);
    });
    close.addEventListener('click', () => this.queue({ window: w.id, kind: EventKind.CloseBox }));
  }

  // The pointer's place in the window's own pixels.
  clientPoint(w, e) {
    const box = w.canvas.getBoundingClientRect();
    return {
      x: Math.floor(((e.clientX - box.left) * w.canvas.width) / box.width),
      y: Math.floor(((e.clientY - box.top) * w.canvas.height) / box.height),
    };
  }

  listenToClient(w) {
    const canvas = w.canvas;
    canvas.addEventListener('pointerdown', (e) => {
      if (!e.isPrimary) return;
      e.preventDefault();
      this.activatedByUser(w);
      canvas.setPointerCapture(e.pointerId);
      const p = this.clientPoint(w, e);
      this.queue({
        window: w.id, kind: EventKind.PointerDown, x: p.x, y: p.y, button: e.button,
        time: Math.round(e.timeStamp), pointer: PointerKind[e.pointerType] ?? 0,
      });
    });
    canvas.addEventListener('pointerup', (e) => {
      if (!e.isPrimary) return;
      const p = this.clientPoint(w, e);
      this.queue({ window: w.id, kind: EventKind.PointerUp, x: p.x, y: p.y, button: e.button });
    });
    // The browser took the pointer over (a pan or a pinch): released where nothing is clicked.
    canvas.addEventListener('pointercancel', (e) => {
      if (!e.isPrimary) return;
      this.queue({ window: w.id, kind: EventKind.PointerUp, x: -1, y: -1, button: 0 });
    });
    canvas.addEventListener('contextmenu', (e) => e.preventDefault());
    canvas.addEventListener('contextrestored', () =>
      this.queue({ window: w.id, kind: EventKind.Exposed }));
  }

  onKeyDown(e) {
    const w = this.windows.get(this.active);
    if (!w || w.frame.hidden || w.frame.inert) return;
    if (keysKeptFromThePage.has(e.key)) e.preventDefault();
    const modifiers = (e.shiftKey ? 1 : 0) | (e.ctrlKey ? 2 : 0) | (e.altKey ? 4 : 0);
    this.queue({ window: w.id, kind: EventKind.KeyDown, key: e.key, modifiers, repeat: e.repeat });
  }
}

globalThis.CorvulineDesktop = CorvulineDesktop;
