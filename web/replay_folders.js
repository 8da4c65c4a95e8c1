// The replay runner under node: the folders of the paths on its command line
// appear inside the program at the same absolute paths, so it reads its
// script and keeps "save.ini" in the real folders. The game's pictures are
// built in at /assets.
(() => {
  const fs = require('fs');
  const path = require('path');
  const folders = new Set();
  Module['arguments'] = process.argv.slice(2).map((arg) => {
    if (arg.startsWith('--')) return arg;
    const absolute = path.resolve(arg);
    let stat = null;
    try { stat = fs.statSync(absolute); } catch (e) { /* the program says what is missing */ }
    folders.add(stat && stat.isDirectory() ? absolute : path.dirname(absolute));
    return absolute;
  });
  Module['preRun'] = Module['preRun'] || [];
  Module['preRun'].push(() => {
    // A folder inside one already mounted is reached through that one.
    const mounted = [];
    for (const folder of [...folders].sort()) {
      if (mounted.some((m) => folder === m || folder.startsWith(m + '/'))) continue;
      FS.mkdirTree(folder);
      FS.mount(NODEFS, { root: folder }, folder);
      mounted.push(folder);
    }
  });
})();
