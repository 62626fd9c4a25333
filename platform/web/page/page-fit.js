'use strict';
// Where the desktop's windows lie on the page: each window placed whole on the page where it can
// be, and the desktop moved and scaled to a page narrower than the main window (a phone). The page
// fits windows by this rule of its own; the adapter answers neither a work area nor frame insets.
//
// Units: a window's place is in CSS pixels of the desktop (the layer's screen); its canvas has
// devicePixelRatio pixels to a CSS pixel.

// A window's frame as desktop.css draws it, in CSS pixels: the border and padding around the
// caption bar and canvas, and the caption bar with the gap under it. The desktop places windows
// from these figures, so it never has to ask the browser for a layout while the program runs
// (tests/web/test_shared_figures.mjs compares them with desktop.css).
const Frame = Object.freeze({ border: 1, padding: 2, caption: 19 });

class CorvulinePageFit {
  constructor(element, ratio) {
    this.element = element;
    this.ratio = ratio;
    // Where the desktop's origin lies on the page (a narrow page moves the windows so that the
    // main window fits), and the scale that fits it to the page's width.
    this.shift = { x: 0, y: 0 };
    this.fit = 1;
    // The page's size in CSS pixels, asked of the browser once and again when it changes.
    this.pageSize = null;
  }

  // The page's size changed: asked of the browser again when next needed.
  pageResized() {
    this.pageSize = null;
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

  // On a page narrower than the main window at its designed place, the desktop moves so that
  // the main window sits in the page's top-left corner, and is scaled down to the page's width
  // where even that is too narrow (a phone). Called at start and whenever the page's size changes
  // (a rotation). `windows` are all the desktop's windows, in an array.
  fitToPage(main, windows) {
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
    for (const w of windows) if (!w.frame.hidden) this.place(w);
    this.updateHeight(windows);
  }

  // The desktop reaches down to its lowest window, so that the page scrolls to it.
  updateHeight(windows) {
    let bottom = this.page().height / this.fit;
    for (const w of windows)
      if (!w.frame.hidden) bottom = Math.max(bottom, w.pageTop + this.frameHeight(w));
    this.element.style.height = `${bottom}px`;
  }
}
