// Before the program starts: the folder of "save.ini" is mounted from the
// browser's storage and read back, and the fonts of the first screen are in.
Module['preRun'] = Module['preRun'] || [];
Module['preRun'].push(() => {
  const folder = '/tank-battle';  // kWebDataFolder in web_host.h
  FS.mkdir(folder);
  FS.mount(IDBFS, {}, folder);
  addRunDependency('ranking');
  FS.syncfs(true, (error) => {
    if (error) console.error('tank-battle: cannot read the ranking kept in this browser (' + error + '); starting with the default ranking');
    removeRunDependency('ranking');
  });
  addRunDependency('fonts');
  Promise.all(Module['fonts'].map((face) => document.fonts.load('12px ' + face.family, 'GameStart 1st')))
    .catch((error) => console.error('tank-battle: a font did not load (' + error + ')'))
    .then(() => removeRunDependency('fonts'));
});
Module['printErr'] = (text) => {
  console.error(text);
  if (typeof TankProgram !== 'undefined') TankProgram.lastError = text.replace(/^tank-battle: /, '');
};
