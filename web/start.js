'use strict';
// Starts Corvuline in the page: the desktop its windows open on, and the settings of the
// WebAssembly module (corvuline.js, loaded next) that runs the program.
globalThis.corvulineDesktop = new CorvulineDesktop(document.getElementById('desktop'));

// eslint-disable-next-line no-var
var Module = {
  // The module comes as site-files.js reads it, from the kept site when there is one.
  instantiateWasm: (imports, receiveInstance) => {
    globalThis.corvulineSiteFiles.instantiate(imports).then(
      ({ instance, module }) => receiveInstance(instance, module),
      (error) => globalThis.corvulineDesktop.failed(
        `Corvuline could not run in this browser: ${error.message ?? error}.`));
    return {};
  },
  print: (text) => console.log(text),
  printErr: (text) => console.error(text),
  // The module could not load or stopped on a fault of its own: the page says so.
  onAbort: (reason) => {
    globalThis.corvulineDesktop.failed(
      `Corvuline could not run in this browser: ${reason ?? 'the program stopped'}.`);
  },
};
