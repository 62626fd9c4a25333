'use strict';
// The queue of input the desktop hands the program (platform/web/web_display.cpp takes each event
// with takeEvent and waits with whenEventQueued): one record a press, release, key, close box,
// activation, drag's end or lost canvas, oldest first.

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
const PointerKind = Object.freeze({ mouse: 0, pen: 1, touch: 2, reader: 3 });

class CorvulineEventQueue {
  constructor() {
    this.events = [];
    // The program's wait for the next event, while it waits.
    this.wake = null;
  }

  take() {
    return this.events.shift();
  }

  whenQueued() {
    if (this.events.length > 0) return Promise.resolve();
    return new Promise((resolve) => {
      this.wake = resolve;
    });
  }

  push(event) {
    this.events.push(event);
    if (this.wake) {
      const wake = this.wake;
      this.wake = null;
      wake();
    }
  }
}
