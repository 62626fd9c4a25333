'use strict';
// Mirrors each window's controls for screen readers (TalkBack, VoiceOver, a desktop reader): the
// program draws its windows into canvases, which the browser's accessibility tree cannot read, so
// web_accessibility.cpp tells this layer what each window shows (a button, a radio button of a
// group, a named picture, a line of text, with its rectangle) and the layer keeps one real element
// for each, transparent and placed over the control. The pointer passes through them to the
// canvas; a screen reader's activation of one clicks the control at its centre, and the page's
// focus follows the program's. The desktop (desktop.js) keeps the windows.

class CorvulineAccessibility {
  constructor(desktop) {
    this.desktop = desktop;
    this.pending = null;
    // Window id → what it shows, held until the frame after the program's first paint.
    this.held = new Map();
  }

  begin(windowId) {
    this.pending = { windowId, controls: [] };
  }

  add(role, name, x, y, width, height, group, checked, focused) {
    this.pending?.controls.push({ role, name, x, y, width, height, group, checked, focused });
  }

  end() {
    const { windowId, controls } = this.pending ?? {};
    this.pending = null;
    if (!this.desktop.windows.has(windowId)) return;
    if (this.held) {
      if (this.held.size === 0) this.releaseAfterNextFrame();
      this.held.set(windowId, controls);
      return;
    }
    this.apply(windowId, controls);
  }

  apply(windowId, controls) {
    const w = this.desktop.windows.get(windowId);
    if (!w) return;
    this.layerOf(w).replaceChildren(...this.mirror(w, controls));
    this.followFocus(w);
  }

  // The program tells the mirror what its windows show right after its first paint; the frame
  // that shows that paint comes first, so that building the mirror and moving the focus do not
  // delay it.
  releaseAfterNextFrame() {
    requestAnimationFrame(() => setTimeout(() => {
      const held = this.held;
      this.held = null;
      for (const [windowId, controls] of held) this.apply(windowId, controls);
    }));
  }

  // Whether the mirror is up to date with what the windows show.
  settled() {
    return !this.held;
  }

  // The window's element over its canvas, kept with the window, so that it goes with it.
  layerOf(w) {
    let layer = w.mirrorLayer;
    if (!layer || !layer.isConnected) {
      layer = document.createElement('div');
      layer.className = 'controls';
      Object.assign(layer.style, { position: 'absolute', pointerEvents: 'none' });
      w.frame.append(layer);
      w.mirrorLayer = layer;
    }
    // Over the canvas, in CSS pixels.
    const offset = this.desktop.clientOffset();
    layer.style.left = `${offset.x}px`;
    layer.style.top = `${offset.y}px`;
    layer.style.width = `${w.canvas.width / this.desktop.ratio}px`;
    layer.style.height = `${w.canvas.height / this.desktop.ratio}px`;
    return layer;
  }

  mirror(w, controls) {
    const elements = [];
    const groups = new Map();
    for (const c of controls) {
      const element = this.elementFor(w, c);
      if (c.role === 'radio') {
        let group = groups.get(c.group);
        if (!group) {
          group = document.createElement('div');
          group.setAttribute('role', 'radiogroup');
          groups.set(c.group, group);
          elements.push(group);
        }
        group.append(element);
      } else {
        elements.push(element);
      }
    }
    return elements;
  }

  elementFor(w, c) {
    let element;
    if (c.role === 'button' || c.role === 'radio') {
      element = document.createElement('button');
      element.type = 'button';
      element.textContent = c.name;
      if (c.role === 'radio') {
        element.setAttribute('role', 'radio');
        element.setAttribute('aria-checked', c.checked ? 'true' : 'false');
      }
      element.tabIndex = -1;
      element.addEventListener('click', (e) => {
        e.preventDefault();
        this.click(w, c);
      });
    } else if (c.role === 'img') {
      element = document.createElement('div');
      element.setAttribute('role', 'img');
      element.setAttribute('aria-label', c.name);
    } else {
      element = document.createElement('span');
      element.textContent = c.name;
    }
    const ratio = this.desktop.ratio;
    Object.assign(element.style, {
      position: 'absolute', margin: '0', padding: '0', border: '0', opacity: '0',
      overflow: 'hidden',
    });
    element.style.left = `${c.x / ratio}px`;
    element.style.top = `${c.y / ratio}px`;
    element.style.width = `${c.width / ratio}px`;
    element.style.height = `${c.height / ratio}px`;
    if (c.focused) element.dataset.focused = '';
    return element;
  }

  // A screen reader's activation: a press and release at the control's centre.
  click(w, c) {
    if (w.frame.inert || w.frame.hidden) return;
    const x = Math.floor(c.x + c.width / 2);
    const y = Math.floor(c.y + c.height / 2);
    this.desktop.activatedByUser(w);
    const time = Math.round(performance.now());
    this.desktop.queue({
      window: w.id, kind: EventKind.PointerDown, x, y, button: 0, time, pointer: PointerKind.mouse,
    });
    this.desktop.queue({ window: w.id, kind: EventKind.PointerUp, x, y, button: 0 });
  }

  // The page's focus goes where the program's is, in the window in use.
  followFocus(w) {
    if (this.desktop.active !== w.id) return;
    const focused = w.mirrorLayer?.querySelector('[data-focused]');
    if (focused && document.activeElement !== focused) focused.focus({ preventScroll: true });
  }
}

globalThis.corvulineAccessibility = new CorvulineAccessibility(globalThis.corvulineDesktop);
