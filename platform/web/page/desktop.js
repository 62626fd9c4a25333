'use strict';
// The desktop the web adapter (platform/web/web_display.cpp) draws on. It is the page's window
// manager: each window of the program is a frame in the page with a caption bar (its caption and
// a close box) and a canvas for its client area; it stacks, activates and drags them, makes the
// rest of the page inert while a modal window shows, and hands the program the input queued for
// it (takeEvent, whenEventQueued). Its parts, each a script of its own before this one:
// event-queue.js (the queue), page-fit.js (where windows lie on the page), notices.js (the page's
// word once the program has ended or failed) and window-input.js (the windows' pointer and keys).
//
// Units: a window's place is in CSS pixels of the desktop (the layer's screen); its client area
// and the pointer's places are the window's own pixels, devicePixelRatio of them to a CSS pixel,
// so that text and lines are drawn at the device's resolution.
class CorvulineDesktop {
  constructor(element) {
    this.element = element;
    // The layout is scaled once, when the windows are built: the ratio of that moment holds.
    this.ratio = window.devicePixelRatio || 1;
    this.windows = new Map();
    this.input = new CorvulineEventQueue();
    this.fitting = new CorvulinePageFit(element, this.ratio);
    this.topLayer = 0;
    this.active = 0;
    this.mainWindow = 0;
    this.modalStack = [];
    corvulineListenToKeys(this);
    window.addEventListener('resize', () => {
      this.fitting.pageResized();
      this.fitToPage();
    });
  }

  devicePixelRatio() {
    return this.ratio;
  }

  setTitle(title) {
    document.title = title;
    const heading = document.getElementById('page-title');
    if (heading) heading.textContent = title;
  }

  // The page's size in CSS pixels of the desktop.
  screenSize() {
    return this.fitting.screenSize();
  }

  // Where a window's canvas lies inside its frame, in CSS pixels.
  clientOffset() {
    return this.fitting.clientOffset();
  }

  createWindow(id, caption, left, top, width, height, dialog) {
    const frame = document.createElement('section');
    frame.className = 'window';
    frame.hidden = true;
    const bar = document.createElement('div');
    bar.className = 'caption';
    const text = document.createElement('span');
    text.className = 'caption-text';
    // A dialog to a reader, named by its caption (setCaption); the main window a region of the
    // page.
    if (dialog) frame.setAttribute('role', 'dialog');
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
      id, frame, text, close, canvas, left, top, dialog,
      context: canvas.getContext('2d', { alpha: false }),
      modalFor: 0,
    };
    this.windows.set(id, w);
    if (!dialog && this.mainWindow === 0) this.mainWindow = id;
    this.setCaption(id, caption);
    this.listenToCaption(w, bar, close);
    corvulineListenToClient(this, w);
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
    this.fitting.place(w);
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
    this.fitting.place(w);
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
    // The page's focus comes back with the window (after a modal window closed, say).
    globalThis.corvulineAccessibility?.followFocus(w);
  }

  // `bytes` are the rectangle's pixels as the canvas takes them: R, G, B, A.
  putPixels(id, bytes, x, y, width, height) {
    const w = this.windows.get(id);
    if (w) w.context.putImageData(new ImageData(bytes, width, height), x, y);
  }

  // The program has ended: its windows are gone, and the page says so.
  ended() {
    this.element.append(corvulineClosedNotice(document.title));
  }

  // The program could not start at all (its module failed to load or stopped).
  failed(message) {
    this.element.append(corvulineFailedNotice(message));
  }

  takeEvent() {
    return this.input.take();
  }

  whenEventQueued() {
    return this.input.whenQueued();
  }

  queue(event) {
    this.input.push(event);
  }

  raise(w) {
    w.frame.style.zIndex = String(++this.topLayer);
  }

  // While a modal window shows, every other window is inert: no pointer, no keyboard.
  updateInert() {
    const top = this.modalStack.length > 0 ? this.modalStack[this.modalStack.length - 1] : 0;
    for (const w of this.windows.values()) w.frame.inert = top !== 0 && w.id !== top;
  }

  // Fits the desktop to the page's width by the main window (page-fit.js).
  fitToPage() {
    this.fitting.fitToPage(this.windows.get(this.mainWindow), [...this.windows.values()]);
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
      const fit = this.fitting.fit;
      const left = drag.left + (e.clientX - drag.x) / fit;
      const top = Math.max(0, drag.top + (e.clientY - drag.y) / fit);
      w.frame.style.left = `${left}px`;
      w.frame.style.top = `${top}px`;
      w.pageLeft = left;
      w.pageTop = top;
    });
    const endDrag = () => {
      if (!drag) return;
      drag = null;
      const shift = this.fitting.shift;
      w.pageLeft = Math.round(w.pageLeft);
      w.pageTop = Math.round(w.pageTop);
      w.left = w.pageLeft - shift.x;
      w.top = w.pageTop - shift.y;
      this.fitting.place(w, { dragged: true });
      this.fitting.updateHeight([...this.windows.values()]);
      this.queue({ window: w.id, kind: EventKind.Moved, x: w.left, y: w.top });
    };
    bar.addEventListener('pointerup', endDrag);
    bar.addEventListener('pointercancel', endDrag);
    close.addEventListener('pointerdown', (e) => {
      if (e.button === 0) this.activatedByUser(w);
    });
    close.addEventListener('click', () => this.queue({ window: w.id, kind: EventKind.CloseBox }));
  }
}

globalThis.CorvulineDesktop = CorvulineDesktop;
