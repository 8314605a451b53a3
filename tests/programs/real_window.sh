#!/usr/bin/env bash
# The real game in a real window, on an X server of its own, with speakers that write to a file.
source "$(dirname "$0")/common.sh"

size=390x845
data=$scratch/data
preferences=$data/preferences.json
sound=$scratch/speakers.wav
log=$scratch/game.log

start_display() {
    Xvfb -displayfd 3 -screen 0 800x1000x24 -nolisten tcp -noreset 3>"$scratch/display" 2>"$scratch/xvfb.log" &
    eventually test -s "$scratch/display"
    export DISPLAY=":$(<"$scratch/display")" SDL_VIDEODRIVER=x11
}

record_speakers() {
    printf '[wave]\nfile = %s\n' "$sound" >"$scratch/audio.conf"
    export ALSOFT_CONF=$scratch/audio.conf ALSOFT_DRIVERS=wave
}

# The speakers open after the window, so by then the window is there to be found.
game_is_up() {
    kill -0 "$game" 2>/dev/null || fail "the game ended by itself"
    [[ -s $sound ]] && window=$(xdotool search --onlyvisible --name '^Kestrava$')
}

start_game() {
    rm -f "$sound"
    kestrava --data-dir "$data" --size $size 2>"$log" &
    game=$!
    eventually game_is_up
}

quit_game() {
    kill -TERM "$game"
    wait "$game" || fail "the game ended with status $?"
}

# saved FILTER: whether the jq filter holds for the save on disk.
saved() {
    jq -e ".kestrava_profile | fromjson | $1" "$preferences" >/dev/null 2>&1
}

make_the_player_rich() {
    jq '.kestrava_profile |= (fromjson | .economy.cash = 100000 | tojson)' "$preferences" >"$scratch/rich"
    mv "$scratch/rich" "$preferences"
}

speakers_are_still() {
    local before=$(stat -c %s "$sound")
    sleep 1
    (($(stat -c %s "$sound") == before))
}

speakers_are_running() {
    ! speakers_are_still
}

a_damaged_preferences_file_is_set_aside() {
    mkdir "$data"
    echo '{"kestrava_profile": "{\"sche' | tee "$scratch/damaged" >"$preferences"
    start_game
    quit_game
    cmp -s "$scratch/damaged" "$preferences.damaged" || fail "the damaged file was not kept"
    grep -qF "$preferences.damaged" "$log" || fail "the game did not say where the damaged file went"
    saved '.career.globalBoard == 0' || fail "no new game was saved"
}

# The box's geometry, as WxH+X+Y. xdotool does not find it by its title, though the X server knows it.
refusal_box() {
    box=$(xwininfo -root -tree | grep -F '"Kestrava stopped"' | grep -oE '[0-9]+x[0-9]+\+[0-9]+\+[0-9]+' | head -n 1)
    [[ -n $box ]]
}

# press_ok: clicks the box's one button, in the middle of its foot.
press_ok() {
    local width=${box%%x*} rest=${box#*x}
    local height=${rest%%+*}
    rest=${rest#*+}
    xdotool mousemove $((${rest%%+*} + width / 2)) $((${rest#*+} + height - 40)) click 1
}

# On a desktop nobody reads standard error, so the same sentence shows in a box until it is closed.
a_second_game_on_the_same_folder_is_refused_in_a_box() {
    kestrava --data-dir "$data" </dev/null >/dev/null 2>"$scratch/refusal.log" &
    local second=$! status=0
    eventually refusal_box
    press_ok
    wait "$second" || status=$?
    ((status == 1)) || fail "the second game ended with status $status, not 1"
    (($(wc -l <"$scratch/refusal.log") == 1)) || fail "the refusal was not one line"
    grep -qF "already using $data" "$scratch/refusal.log" || fail "the refusal did not name the folder"
}

# click_to_buy X Y X Y: closes the daily reward and presses the button. The loading screen swallows the first tries.
click_to_buy() {
    xdotool mousemove --window "$window" "$1" "$2" click 1 sleep 0.3 \
        mousemove --window "$window" "$3" "$4" click 1 sleep 0.3
    saved ".skills.skillLevels[0] > $starting_level"
}

a_click_buys_an_upgrade() {
    local buttons
    buttons=$(printf '%s\n' 'wait 4' 'where daily-close' 'tap daily-close' 'wait 1' 'where buy-skill_0' |
        kestrava-playtest --size $size)
    eventually click_to_buy $buttons
}

the_speakers_rest_while_the_window_is_hidden() {
    eventually speakers_are_running
    xdotool windowunmap "$window"
    eventually speakers_are_still
    xdotool windowmap "$window"
    eventually speakers_are_running
}

the_game_saves_when_it_is_terminated() {
    rm -f "$preferences"
    quit_game
    saved ".skills.skillLevels[0] > $starting_level" || fail "the purchase was not saved again"
    if grep -qE '^(warning|error):' "$log"; then fail "the game logged a problem"; fi
}

the_game_saves_when_its_terminal_hangs_up() {
    start_game
    rm -f "$preferences"
    kill -HUP "$game"
    wait "$game" || fail "the game ended with status $? on a hang-up"
    saved ".skills.skillLevels[0] > $starting_level" || fail "the game quit without its save"
}

start_display
record_speakers
run_cases a_damaged_preferences_file_is_set_aside
starting_level=$(jq '.kestrava_profile | fromjson | .skills.skillLevels[0]' "$preferences")
make_the_player_rich
start_game
run_cases a_second_game_on_the_same_folder_is_refused_in_a_box a_click_buys_an_upgrade \
    the_speakers_rest_while_the_window_is_hidden the_game_saves_when_it_is_terminated \
    the_game_saves_when_its_terminal_hangs_up
