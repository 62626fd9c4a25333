'use strict';
// Starts reading the big files of the site as soon as the page opens, before the page's other
// scripts have run: the WebAssembly module named in this script's data-module, compiled as it
// arrives (the program's own script makes it an instance once the page is ready), and the files
// named in data-files, which the program reads beside it (platform/os/site_file.h): their
// pieces are written into its memory as they arrive, and it waits for those it needs. The program
// names further files, read once the page is idle or when it needs them.
//
// The build writes the site's version into data-version (web/make_service_worker.py). Once the
// site's service worker keeps that version, the files are read from its cache straight into the
// page, which for megabytes is several times faster than an answer the worker passes on; a page
// never reads another version's cache. Without a kept version (a first visit, a browser without
// service workers, a version no longer kept) or when the cache lacks a file, they come from the
// network.
class CorvulineSiteFiles {
  constructor(moduleName, fileNames, version) {
    this.cacheName = version ? `corvuline-${version}` : null;
    this.moduleName = moduleName;
    // Compiled while it arrives, before the program's imports exist; made an instance later.
    this.module = moduleName ? this.compile(moduleName) : null;
    this.module?.catch(() => {});  // reported to instantiate's caller
    this.arrivals = new Map(fileNames.map((name) => [name, new Arrival(this.open(name))]));
    // Files the program reads once the page is idle: name => write(piece).
    this.later = new Map();
  }

  // The file as this page's version of the site keeps it, or undefined: one question to the
  // browser, which answers undefined as well when that version's cache does not exist.
  async kept(name) {
    if (!this.cacheName || !globalThis.caches) return undefined;
    try {
      return await caches.match(name, { cacheName: this.cacheName });
    } catch {
      return undefined;
    }
  }

  async open(name) {
    const kept = await this.kept(name);
    if (kept) return kept;
    const response = await fetch(name);
    if (!response.ok) throw new Error(`${name}: HTTP ${response.status}`);
    return response;
  }

  async compile(name) {
    try {
      return await WebAssembly.compileStreaming(this.open(name));
    } catch (error) {
      // A server that does not call it application/wasm: compile it from its bytes.
      return WebAssembly.compile(await (await this.open(name)).arrayBuffer());
    }
  }

  // The module, made an instance with `imports`: { instance, module }.
  async instantiate(imports) {
    const module = await this.module;
    return { instance: await WebAssembly.instantiate(module, imports), module };
  }

  // Writes the file's bytes to the program's memory as they arrive, run after run, with
  // put(bytes, at): `places` lists where each run goes ([at, length], in the file's order). Reads
  // the file now, or, unless `now`, once the page is next idle (after the frame the program is
  // drawing), or sooner when until() waits for it. Each file is received once.
  receive(name, places, put, now) {
    const write = CorvulineSiteFiles.placing(name, places, put);
    if (now || this.arrivals.has(name)) {
      this.arrival(name).into(write);
      return;
    }
    this.later.set(name, write);
    const start = () => {
      if (this.later.has(name)) this.arrival(name);
    };
    if (globalThis.requestIdleCallback) requestIdleCallback(start, { timeout: 1000 });
    else setTimeout(start, 100);
  }

  // The file being read, which starts reading it if it has not started yet.
  arrival(name) {
    let arrival = this.arrivals.get(name);
    if (!arrival) {
      arrival = new Arrival(this.open(name));
      this.arrivals.set(name, arrival);
      const write = this.later.get(name);
      this.later.delete(name);
      if (write) arrival.into(write);
    }
    return arrival;
  }

  // write(piece) for receive(): each piece's bytes to their places.
  static placing(name, places, put) {
    let index = 0;
    let within = 0;
    return (piece) => {
      for (let from = 0; from < piece.byteLength;) {
        if (index >= places.length) throw new Error(`${name} is longer than the program expects`);
        const [at, length] = places[index];
        const n = Math.min(length - within, piece.byteLength - from);
        put(piece.subarray(from, from + n), at + within);
        from += n;
        within += n;
        if (within === length) {
          ++index;
          within = 0;
        }
      }
    };
  }

  // How many bytes of a file being received have arrived (0 while it waits to be read); -1 once
  // it has failed.
  arrived(name) {
    if (this.later.has(name)) return 0;
    const arrival = this.arrivals.get(name);
    return arrival && !arrival.failure ? arrival.length : -1;
  }

  // Resolves with how many bytes have arrived once at least `count` have.
  until(name, count) {
    if (!this.arrivals.has(name) && !this.later.has(name))
      return Promise.reject(new Error('not being received'));
    return this.arrival(name).until(count);
  }
}

// A file being read: its pieces are kept until someone takes them, then handed on as they come.
class Arrival {
  constructor(response) {
    this.pieces = [];
    this.length = 0;
    this.write = null;
    this.failure = null;
    this.ended = false;
    this.waiting = [];
    this.read(response).catch((error) => this.fail(error));
  }

  async read(response) {
    const reader = (await response).body.getReader();
    for (;;) {
      const { done, value } = await reader.read();
      if (this.failure) {
        reader.cancel();
        return;
      }
      if (done) break;
      try {
        if (this.write) this.write(value);
        else this.pieces.push(value);
      } catch (error) {
        reader.cancel();
        throw error;
      }
      this.length += value.byteLength;
      this.wake();
    }
    this.ended = true;
    this.wake();
  }

  // Hands the pieces kept so far, and each one after, to write(piece). A piece that write()
  // refuses (more bytes than the program expects) fails the file, as one arriving later would:
  // the program, which called this, then learns it from arrived().
  into(write) {
    if (this.write) throw new Error('the file is received once');
    this.write = write;
    const pieces = this.pieces;
    this.pieces = [];
    try {
      for (const piece of pieces) write(piece);
    } catch (error) {
      this.fail(error);
    }
  }

  until(count) {
    if (this.failure) return Promise.reject(this.failure);
    if (this.length >= count) return Promise.resolve(this.length);
    if (this.ended) return Promise.reject(new Error(`ends after ${this.length} bytes`));
    return new Promise((resolve, reject) => this.waiting.push({ count, resolve, reject }));
  }

  wake() {
    const still = [];
    for (const w of this.waiting) {
      if (this.length >= w.count) w.resolve(this.length);
      else if (this.ended) w.reject(new Error(`ends after ${this.length} bytes`));
      else still.push(w);
    }
    this.waiting = still;
  }

  fail(error) {
    this.failure = error;
    for (const w of this.waiting) w.reject(error);
    this.waiting = [];
  }
}

globalThis.corvulineSiteFiles = new CorvulineSiteFiles(
  document.currentScript?.dataset.module,
  (document.currentScript?.dataset.files ?? '').split(/\s+/).filter(Boolean),
  document.currentScript?.dataset.version);
