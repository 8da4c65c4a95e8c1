// The page's half of the web host (page_calls.h): the input queue and the
// wait, the windows as canvases on the page's desk, their drawing, the name
// dialog and the game controllers. Nothing here runs between input events:
// no animation frames and no timers, but the wait's own deadline, and the
// controllers' poll while one is connected.

mergeInto(LibraryManager.library, {
  $TankHost__postset: 'TankHost.init();',
  $TankHost: {
    // PageEvent in page_event.h.
    KEY_DOWN: 1, KEY_UP: 2, FOCUS_LOST: 3, MOUSE_DOWN: 4, MOUSE_MOVE: 5, MOUSE_UP: 6,
    PAD_BUTTON: 7, PAD_AXIS: 8, PAD_REMOVED: 9,
    // By the index the host reads them: left, up, right, down, space.
    KEYS: ['ArrowLeft', 'ArrowUp', 'ArrowRight', 'ArrowDown', 'Space'],
    // The standard gamepad's D-pad up, down, left, right and A, in the order of PadButton.
    PAD_BUTTONS: [12, 13, 14, 15, 0],
    // Controllers are read this often while one is connected.
    PAD_POLL_MS: 16,

    init: function() {
      TankHost.start = performance.now();
      TankHost.queue = [];
      TankHost.waker = null;
      TankHost.timer = null;
      TankHost.redraw = false;
      TankHost.drawn = false;
      TankHost.windows = new Map();
      TankHost.pictures = new Map();
      TankHost.fontsReady = new Set();
      TankHost.topZ = 10;
      TankHost.captured = null;
      TankHost.heldButtons = 0;
      TankHost.pads = new Map();
      TankHost.padCount = 0;
      TankHost.answer = null;
      TankHost.box = null;
      if (typeof document === 'undefined') return;
      const game = (e) => TankHost.KEYS.indexOf(e.code);
      document.addEventListener('keydown', (e) => {
        if (TankHost.box && TankHost.box.open) return;
        const key = game(e);
        if (key < 0) return;
        e.preventDefault();
        TankHost.push(TankHost.KEY_DOWN, key);
      });
      document.addEventListener('keyup', (e) => {
        const key = game(e);
        if (key < 0 || (TankHost.box && TankHost.box.open)) return;
        e.preventDefault();
        TankHost.push(TankHost.KEY_UP, key);
      });
      window.addEventListener('blur', () => TankHost.push(TankHost.FOCUS_LOST));
      document.addEventListener('visibilitychange', () => {
        if (document.hidden) TankHost.push(TankHost.FOCUS_LOST);
      });
      // While a button is held, the window it went down on keeps the mouse.
      window.addEventListener('mousemove', (e) => {
        const id = TankHost.captured !== null ? TankHost.captured : TankHost.windowAt(e.target);
        if (id !== null) TankHost.push(TankHost.MOUSE_MOVE, id, ...TankHost.deskPoint(e));
      });
      window.addEventListener('mouseup', (e) => {
        const id = TankHost.captured !== null ? TankHost.captured : TankHost.windowAt(e.target);
        TankHost.heldButtons &= ~(1 << e.button);
        if (TankHost.heldButtons === 0) TankHost.captured = null;
        if (id !== null) TankHost.push(TankHost.MOUSE_UP, id, e.button, ...TankHost.deskPoint(e));
      });
      window.addEventListener('gamepadconnected', () => {
        ++TankHost.padCount;
        TankHost.wake();
      });
      window.addEventListener('gamepaddisconnected', (e) => {
        --TankHost.padCount;
        if (TankHost.pads.delete(e.gamepad.index)) TankHost.push(TankHost.PAD_REMOVED, e.gamepad.index);
      });
      // A name in letters the first font file lacks: draw again once the
      // font that has them is in.
      document.fonts.addEventListener('loadingdone', () => {
        TankHost.redraw = true;
        TankHost.wake();
      });
    },

    push: function(...event) {
      TankHost.queue.push(event);
      TankHost.wake();
    },

    wake: function() {
      const wakeUp = TankHost.waker;
      if (!wakeUp) return;
      clearTimeout(TankHost.timer);
      TankHost.waker = TankHost.timer = null;
      wakeUp();
    },

    desk: function() {
      let desk = document.getElementById('desk');
      if (!desk) {
        desk = document.createElement('div');
        desk.id = 'desk';
        document.body.appendChild(desk);
      }
      return desk;
    },

    deskPoint: function(e) {
      const rect = TankHost.desk().getBoundingClientRect();
      return [e.clientX - rect.left, e.clientY - rect.top];
    },

    windowAt: function(element) {
      for (const id of TankHost.windows.keys()) {
        if (TankHost.windows.get(id) === element) return id;
      }
      return null;
    },

    window: function(id) {
      let canvas = TankHost.windows.get(id);
      if (canvas) return canvas;
      canvas = document.createElement('canvas');
      canvas.className = 'window';
      canvas.hidden = true;
      canvas.addEventListener('mousedown', (e) => {
        e.preventDefault();
        if (TankHost.captured === null) TankHost.captured = id;
        TankHost.heldButtons |= 1 << e.button;
        TankHost.push(TankHost.MOUSE_DOWN, id, e.button, ...TankHost.deskPoint(e));
      });
      canvas.addEventListener('contextmenu', (e) => e.preventDefault());
      TankHost.desk().appendChild(canvas);
      TankHost.windows.set(id, canvas);
      return canvas;
    },

    // Removes every window, for the next run of the program.
    clear: function() {
      for (const canvas of TankHost.windows.values()) canvas.remove();
      TankHost.windows.clear();
      TankHost.captured = null;
      TankHost.heldButtons = 0;
      TankHost.queue = [];
    },

    colour: function(rgb) {
      return '#' + (rgb & 0xFFFFFF).toString(16).padStart(6, '0');
    },

    // The fonts' metrics come from the page (Module.fonts), as fractions of
    // the em: where the baseline lies below a line's top, and the line's height.
    text: function(ctx, x, y, w, h, more, texts) {
      const face = more[0], px = more[1], rgb = more[2], align = more[3], offset = more[4], length = more[5];
      const font = Module['fonts'][face];
      const css = px + 'px ' + font.family;
      // Each line ends with a line break.
      const lines = UTF8ToString(texts + offset, length).split('\n').slice(0, -1);
      for (const line of lines) {
        const key = css + '\n' + line;
        if (TankHost.fontsReady.has(key)) continue;
        TankHost.fontsReady.add(key);
        if (!document.fonts.check(css, line)) document.fonts.load(css, line);
      }
      ctx.save();
      ctx.beginPath();
      ctx.rect(x, y, w, h);
      ctx.clip();
      ctx.font = css;
      ctx.fillStyle = TankHost.colour(rgb);
      ctx.textBaseline = 'alphabetic';
      const ascent = Math.ceil(font.ascent * px);
      const skip = Math.ceil(font.height * px);
      lines.forEach((line, k) => {
        if (!line) return;
        const width = Math.ceil(ctx.measureText(line).width);
        const left = align === 1 ? w - width : align === 2 ? Math.trunc((w - width) / 2) : 0;
        ctx.fillText(line, x + left, y + k * skip + ascent);
      });
      ctx.restore();
    },

    readPads: function() {
      if (!navigator.getGamepads) return;
      for (const pad of navigator.getGamepads()) {
        if (!pad) continue;
        let seen = TankHost.pads.get(pad.index);
        if (!seen) TankHost.pads.set(pad.index, seen = { buttons: [], axes: [] });
        TankHost.PAD_BUTTONS.forEach((b, n) => {
          const down = pad.buttons[b] ? pad.buttons[b].pressed : false;
          if (down !== (seen.buttons[n] || false)) TankHost.queue.push([TankHost.PAD_BUTTON, pad.index, n, down ? 1 : 0]);
          seen.buttons[n] = down;
        });
        for (let a = 0; a < 2; ++a) {
          const position = Math.max(-32768, Math.min(32767, Math.round((pad.axes[a] || 0) * 32767)));
          if (position !== (seen.axes[a] || 0)) TankHost.queue.push([TankHost.PAD_AXIS, pad.index, a, position]);
          seen.axes[a] = position;
        }
      }
    },
  },

  tank_page_now__deps: ['$TankHost'],
  tank_page_now: function() {
    return performance.now() - TankHost.start;
  },

  tank_page_poll_pads__deps: ['$TankHost'],
  tank_page_poll_pads: function() {
    if (TankHost.padCount > 0) TankHost.readPads();
  },

  tank_page_next_event__deps: ['$TankHost'],
  tank_page_next_event: function(out) {
    const event = TankHost.queue.shift();
    if (!event) return 0;
    for (let k = 0; k < 5; ++k) HEAPF64[(out >> 3) + k] = k < event.length ? event[k] : 0;
    return 1;
  },

  tank_page_wait__deps: ['$TankHost'],
  tank_page_wait: function(timeout) {
    return Asyncify.handleSleep((wakeUp) => {
      if (TankHost.queue.length || TankHost.redraw) {
        wakeUp();
        return;
      }
      if (TankHost.padCount > 0 && (timeout < 0 || timeout > TankHost.PAD_POLL_MS)) timeout = TankHost.PAD_POLL_MS;
      TankHost.waker = wakeUp;
      if (timeout >= 0) TankHost.timer = setTimeout(TankHost.wake, timeout);
    });
  },

  tank_page_take_redraw__deps: ['$TankHost'],
  tank_page_take_redraw: function() {
    const redraw = TankHost.redraw;
    TankHost.redraw = false;
    return redraw ? 1 : 0;
  },

  tank_page_keys_reach_game__deps: ['$TankHost'],
  tank_page_keys_reach_game: function() {
    return document.hasFocus() && !(TankHost.box && TankHost.box.open) ? 1 : 0;
  },

  tank_page_desk__deps: ['$TankHost'],
  tank_page_desk: function(out) {
    const desk = TankHost.desk();
    HEAP32[out >> 2] = desk.clientWidth;
    HEAP32[(out >> 2) + 1] = desk.clientHeight;
    HEAP32[(out >> 2) + 2] = window.innerWidth;
    HEAP32[(out >> 2) + 3] = window.innerHeight;
  },

  tank_page_window__deps: ['$TankHost'],
  tank_page_window: function(id, shown, left, top, width, height, caption) {
    const canvas = TankHost.window(id);
    canvas.hidden = !shown;
    canvas.style.left = left + 'px';
    canvas.style.top = top + 'px';
    canvas.style.width = width + 'px';
    canvas.style.height = height + 'px';
    canvas.setAttribute('aria-label', UTF8ToString(caption));
    if (!shown && TankHost.captured === id) TankHost.captured = null;
  },

  tank_page_raise__deps: ['$TankHost'],
  tank_page_raise: function(id) {
    TankHost.window(id).style.zIndex = ++TankHost.topZ;
  },

  tank_page_round_corners__deps: ['$TankHost'],
  tank_page_round_corners: function(id, corner) {
    TankHost.window(id).style.clipPath = 'inset(0 round ' + corner / 2 + 'px)';
  },

  tank_page_define_picture__deps: ['$TankHost'],
  tank_page_define_picture: function(id, width, height, argb) {
    const canvas = document.createElement('canvas');
    canvas.width = width;
    canvas.height = height;
    const ctx = canvas.getContext('2d');
    const image = ctx.createImageData(width, height);
    const pixels = HEAPU32.subarray(argb >> 2, (argb >> 2) + width * height);
    for (let k = 0; k < pixels.length; ++k) {
      const p = pixels[k];
      image.data[4 * k] = (p >>> 16) & 0xFF;
      image.data[4 * k + 1] = (p >>> 8) & 0xFF;
      image.data[4 * k + 2] = p & 0xFF;
      image.data[4 * k + 3] = p >>> 24;
    }
    ctx.putImageData(image, 0, 0);
    TankHost.pictures.set(id, canvas);
  },

  // Records of DrawOp (form_drawing.h), the box, and six numbers (page_canvases.cpp).
  tank_page_draw__deps: ['$TankHost'],
  tank_page_draw: function(id, commands, count, texts) {
    // For the page's measurements: when the game first showed.
    if (!TankHost.drawn) performance.mark('tank-battle first frame');
    TankHost.drawn = true;
    const canvas = TankHost.window(id);
    const ctx = canvas.getContext('2d', { alpha: false });
    const c = HEAP32.subarray(commands >> 2, (commands >> 2) + count);
    for (let i = 0; i < count; i += 11) {
      const x = c[i + 1], y = c[i + 2], w = c[i + 3], h = c[i + 4];
      switch (c[i]) {
        case 1:  // Clear
          if (canvas.width !== w || canvas.height !== h) {
            canvas.width = w;
            canvas.height = h;
          }
          ctx.imageSmoothingEnabled = false;
          ctx.fillStyle = '#000';
          ctx.fillRect(0, 0, w, h);
          break;
        case 2: {  // Picture
          const scale = c[i + 6];
          ctx.drawImage(TankHost.pictures.get(c[i + 5]), 0, 0, w / scale, h / scale, x, y, w, h);
          break;
        }
        case 3:  // Fill
          ctx.fillStyle = TankHost.colour(c[i + 5]);
          ctx.fillRect(x, y, w, h);
          break;
        case 4:  // Text
          TankHost.text(ctx, x, y, w, h, c.subarray(i + 5, i + 11), texts);
          break;
        case 5:  // Clip
          ctx.save();
          ctx.beginPath();
          ctx.rect(x, y, w, h);
          ctx.clip();
          break;
        case 6:  // Unclip
          ctx.restore();
          break;
        default:
          throw new Error('unknown draw operation ' + c[i]);
      }
    }
  },

  tank_page_open_input_box__deps: ['$TankHost'],
  tank_page_open_input_box: function(prompt, title, defaultText) {
    let box = TankHost.box;
    if (!box) {
      box = TankHost.box = document.createElement('dialog');
      box.className = 'input-box';
      box.innerHTML = '<form method="dialog"><div class="caption"></div><label><span class="prompt"></span>' +
          '<input type="text" autocomplete="off" spellcheck="false"></label>' +
          '<div class="buttons"><button value="ok">OK</button><button value="cancel" formnovalidate>Cancel</button></div></form>';
      const input = box.querySelector('input');
      // Enter in the field and the OK button submit; Escape and Cancel cancel.
      box.addEventListener('close', () => {
        TankHost.answer = box.returnValue === 'cancel' ? '' : input.value;
        TankHost.wake();
      });
      box.addEventListener('cancel', () => { box.returnValue = 'cancel'; });
      document.body.appendChild(box);
    }
    box.querySelector('.caption').textContent = UTF8ToString(title);
    box.querySelector('.prompt').textContent = UTF8ToString(prompt);
    const input = box.querySelector('input');
    input.value = UTF8ToString(defaultText);
    TankHost.answer = null;
    box.returnValue = 'ok';
    box.showModal();
    input.select();
    // The box takes the keyboard: keys held for the game come up.
    TankHost.queue.push([TankHost.FOCUS_LOST]);
  },

  tank_page_take_input_answer__deps: ['$TankHost'],
  tank_page_take_input_answer: function() {
    if (TankHost.answer === null) return 0;
    const answer = TankHost.answer;
    TankHost.answer = null;
    return allocateUTF8(answer);
  },

  tank_page_clock_seed: function() {
    return Date.now();
  },

  tank_page_short_date: function(year, month, day) {
    return allocateUTF8(new Intl.DateTimeFormat(undefined, { dateStyle: 'short' }).format(new Date(year, month - 1, day)));
  },
});
