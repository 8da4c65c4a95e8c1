// The page's side of the browser program (program_calls.h): the end screen
// and the read-only state for tests. The page offers
// window.tankBattle.state(), a promise of the game's state as the replay
// runner dumps it, or null while the game is not running.

mergeInto(LibraryManager.library, {
  $TankProgram__deps: ['$TankHost'],
  $TankProgram__postset: 'TankProgram.init();',
  $TankProgram: {
    init: function() {
      TankProgram.waiting = [];
      TankProgram.running = true;
      TankProgram.lastError = '';
      if (typeof window === 'undefined') return;
      window.tankBattle = {
        state: () => new Promise((resolve) => {
          if (!TankProgram.running) return resolve(null);
          TankProgram.waiting.push(resolve);
          TankHost.wake();
        }),
      };
    },

    endScreen: function() {
      let screen = document.getElementById('end-screen');
      if (!screen) {
        screen = document.createElement('div');
        screen.id = 'end-screen';
        screen.innerHTML = '<p class="message"></p><button type="button">Play again</button>';
        TankHost.desk().appendChild(screen);
      }
      return screen;
    },
  },

  tank_program_state_wanted__deps: ['$TankProgram'],
  tank_program_state_wanted: function() {
    return TankProgram.waiting.length ? 1 : 0;
  },

  tank_program_put_state__deps: ['$TankProgram'],
  tank_program_put_state: function(json) {
    const state = JSON.parse(UTF8ToString(json));
    TankProgram.waiting.splice(0).forEach((resolve) => resolve(state));
  },

  tank_program_ended__deps: ['$TankProgram', '$TankHost'],
  tank_program_ended: function(status) {
    return Asyncify.handleSleep((wakeUp) => {
      TankProgram.running = false;
      TankProgram.waiting.splice(0).forEach((resolve) => resolve(null));
      // The game window is the first window; it keeps its last frame.
      const windows = [...TankHost.windows.values()];
      windows.forEach((canvas, n) => { if (n > 0) canvas.hidden = true; });
      const game = windows[0];
      const screen = TankProgram.endScreen();
      screen.querySelector('.message').textContent = status === 0 ? '' : 'The game stopped: ' + TankProgram.lastError;
      if (game) {
        game.hidden = false;
        game.classList.add('ended');
        screen.style.left = game.style.left;
        screen.style.top = game.style.top;
        screen.style.width = game.style.width;
        screen.style.height = game.style.height;
      }
      screen.hidden = false;
      const button = screen.querySelector('button');
      button.focus();
      button.onclick = () => {
        button.onclick = null;
        screen.hidden = true;
        TankHost.clear();
        TankProgram.running = true;
        wakeUp();
      };
    });
  },
});
