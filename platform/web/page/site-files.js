'use strict';
// Starts reading the big files of the site as soon as the page opens, before the page's other
// scripts have run: the WebAssembly module named in this script's data-module, compiled as it
// arrives (the program's own script makes it an instance once the page is ready), and the files named in data-files, which the program reads beside it
// (platform/os/site_file.h) and which are copied into its memory as they arrive.
//
// Once the site's service worker keeps the site, the files are read from the cache of its
// version straight into the page, which for megabytes is several times faster than an answer the
// worker passes on; the worker names its cache, so the page never mixes two versions. Without a
// worker (a first visit, a browser without one) or when the cache lacks a file, they come from
// the network.
class CorvulineSiteFiles {
  constructor(moduleName, fileNames) {
    this.kept = CorvulineSiteFiles.keptSite();
    this.moduleName = moduleName;
    // Compiled while it arrives, before the program's imports exist; made an instance later.
    this.module = moduleName ? this.compile(moduleName) : null;
    this.module?.catch(() => {});  // reported to instantiate's caller
    this.arrivals = new Map(fileNames.map((name) => [name, new Arrival(this.open(name))]));
  }

  // The cache of the worker that serves this page, or null.
  static keptSite() {
    const worker = navigator.serviceWorker?.controller;
    if (!worker || !globalThis.caches) return Promise.resolve(null);
    return new Promise((resolve) => {
      const channel = new MessageChannel();
      channel.port1.onmessage = (event) => {
        const name = event.data?.cache;
        resolve(typeof name === 'string' ? caches.open(name).catch(() => null) : null);
      };
      worker.postMessage({ ask: 'cache' }, [channel.port2]);
      // A worker that does not answer soon is passed by: the network has the files too.
      setTimeout(() => resolve(null), 3000);
    });
  }

  async open(name) {
    const cache = await this.kept;
    const kept = await cache?.match(name).catch(() => undefined);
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

  // Hands each piece of the file to write(piece, offset) as it arrives, those that came before
  // at once; resolves with the file's length once it has all arrived. The file is read once.
  receive(name, write) {
    const arrival = this.arrivals.get(name) ?? new Arrival(this.open(name));
    this.arrivals.delete(name);
    return arrival.into(write);
  }
}

// A file being read: the pieces are kept until someone takes them.
class Arrival {
  constructor(response) {
    this.pieces = [];
    this.length = 0;
    this.write = null;
    this.done = this.read(response);
    this.done.catch(() => {});  // reported to whoever takes the file
  }

  async read(response) {
    const reader = (await response).body.getReader();
    for (;;) {
      const { done, value } = await reader.read();
      if (done) return this.length;
      try {
        if (this.write) this.write(value, this.length);
        else this.pieces.push(value);
      } catch (error) {
        reader.cancel();
        throw error;
      }
      this.length += value.byteLength;
    }
  }

  into(write) {
    let offset = 0;
    for (const piece of this.pieces) {
      write(piece, offset);
      offset += piece.byteLength;
    }
    this.pieces = [];
    this.write = write;
    return this.done;
  }
}

globalThis.corvulineSiteFiles = new CorvulineSiteFiles(
  document.currentScript?.dataset.module,
  (document.currentScript?.dataset.files ?? '').split(/\s+/).filter(Boolean));
