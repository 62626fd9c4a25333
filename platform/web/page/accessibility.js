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

  add(id, role, name, x, y, width, height, group, checked, focused, enabled, tabStop) {
    this.pending?.controls.push({
      id, role, name, x, y, width, height, group, checked, focused, enabled, tabStop,
    });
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
    const layer = this.layerOf(w);
    const children = this.mirror(w, controls);
    // Elements that stay in place keep the reader's place: the layer's children are put again
    // only when what it holds or its order changed.
    const same = children.length === layer.children.length &&
      children.every((element, i) => layer.children[i] === element);
    if (!same) layer.replaceChildren(...children);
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
      w.mirrored = new Map();
    }
    // Over the canvas, in CSS pixels.
    const offset = this.desktop.clientOffset();
    layer.style.left = `${offset.x}px`;
    layer.style.top = `${offset.y}px`;
    layer.style.width = `${w.canvas.width / this.desktop.ratio}px`;
    layer.style.height = `${w.canvas.height / this.desktop.ratio}px`;
    return layer;
  }

  // The layer's children for `controls`, in their order (the reader's): each control's element,
  // the radio buttons inside their group's. A control keeps its element, and a group its own,
  // while the program describes it, so that a reader's place survives a raise.
  mirror(w, controls) {
    const previous = w.mirrored;
    const kept = new Map();
    const keep = (key, make) => {
      const element = previous.get(key) ?? make();
      kept.set(key, element);
      return element;
    };
    const elements = [];
    const groups = new Map();
    for (const c of controls) {
      const element = keep(c.id, () => this.elementFor(w, c));
      this.update(element, c);
      if (c.role !== 'radio') {
        elements.push(element);
        continue;
      }
      let group = groups.get(c.group);
      if (!group) {
        group = keep(`group ${c.group}`, () => {
          const g = document.createElement('div');
          g.setAttribute('role', 'radiogroup');
          return g;
        });
        groups.set(c.group, group);
        elements.push(group);
        group.members = [];
      }
      group.members.push(element);
    }
    for (const group of groups.values()) {
      const same = group.members.length === group.children.length &&
        group.members.every((element, i) => group.children[i] === element);
      if (!same) group.replaceChildren(...group.members);
    }
    w.mirrored = kept;
    return elements;
  }

  elementFor(w, c) {
    let element;
    if (c.role === 'button' || c.role === 'radio') {
      element = document.createElement('button');
      element.type = 'button';
      if (c.role === 'radio') element.setAttribute('role', 'radio');
      element.tabIndex = -1;
      element.addEventListener('click', (e) => {
        e.preventDefault();
        this.click(w, element.control);
      });
    } else if (c.role === 'img') {
      element = document.createElement('div');
      element.setAttribute('role', 'img');
    } else {
      element = document.createElement('span');
    }
    Object.assign(element.style, {
      position: 'absolute', margin: '0', padding: '0', border: '0', opacity: '0',
      overflow: 'hidden',
    });
    return element;
  }

  // Sets what may change of a control's element: its name, place and states.
  update(element, c) {
    element.control = c;
    if (c.role === 'img') {
      if (element.getAttribute('aria-label') !== c.name) element.setAttribute('aria-label', c.name);
    } else if (element.textContent !== c.name) {
      element.textContent = c.name;
    }
    if (c.role === 'radio') element.setAttribute('aria-checked', c.checked ? 'true' : 'false');
    if (c.role === 'button' || c.role === 'radio') {
      if (c.enabled) element.removeAttribute('aria-disabled');
      else element.setAttribute('aria-disabled', 'true');
    }
    const ratio = this.desktop.ratio;
    element.style.left = `${c.x / ratio}px`;
    element.style.top = `${c.y / ratio}px`;
    element.style.width = `${c.width / ratio}px`;
    element.style.height = `${c.height / ratio}px`;
    element.toggleAttribute('data-focused', c.focused);
    element.toggleAttribute('data-tab-stop', c.tabStop);
  }

  // A screen reader's activation: a press and release at the control's centre.
  click(w, c) {
    if (w.frame.inert || w.frame.hidden) return;
    const x = Math.floor(c.x + c.width / 2);
    const y = Math.floor(c.y + c.height / 2);
    this.desktop.activatedByUser(w);
    const time = Math.round(performance.now());
    this.desktop.queue({
      window: w.id, kind: EventKind.PointerDown, x, y, button: 0, time, pointer: PointerKind.reader,
    });
    this.desktop.queue({ window: w.id, kind: EventKind.PointerUp, x, y, button: 0 });
  }

  // The page's focus goes where the program's is, in the window in use; it stays on the window's
  // close box while the keyboard is there (desktop.js).
  followFocus(w) {
    if (this.desktop.active !== w.id || w.frame.hidden || w.frame.inert) return;
    if (document.activeElement === w.close) return;
    const focused = this.focusedElement(w);
    if (focused && document.activeElement !== focused) focused.focus({ preventScroll: true });
  }

  focusedElement(w) {
    return w.mirrorLayer?.querySelector('[data-focused]') ?? null;
  }

  // The window's first and last stops of Tab, by the program's order.
  tabStops(w) {
    const stops = w.mirrorLayer?.querySelectorAll('[data-tab-stop]') ?? [];
    return { first: stops[0] ?? null, last: stops[stops.length - 1] ?? null };
  }
}

globalThis.corvulineAccessibility = new CorvulineAccessibility(globalThis.corvulineDesktop);
