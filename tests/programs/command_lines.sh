#!/usr/bin/env bash
# How the programs answer their arguments, and a computer on which the game cannot run.
source "$(dirname "$0")/common.sh"
unset DISPLAY WAYLAND_DISPLAY XDG_RUNTIME_DIR SDL_VIDEODRIVER
export XDG_DATA_HOME=$scratch

every_program_explains_itself() {
    for program in kestrava kestrava-playtest kestrava-balance kestrava-lab; do
        "$program" --help >"$scratch/help.log" || fail "'$program --help' failed"
        grep -q "^Usage: $program" "$scratch/help.log" || fail "'$program --help' shows no usage"
        expect_refusal 2 "$program: " "$program" --no-such-option
    done
}

bad_values_are_named() {
    expect_refusal 2 --size kestrava --size 12x
    expect_refusal 2 missing.txt kestrava-playtest "$scratch/missing.txt"
    expect_refusal 1 "longer than" kestrava-playtest /dev/zero
    expect_refusal 2 --seeds kestrava-balance run --seeds -1
    expect_refusal 2 --profile kestrava-balance run --profile nobody
    expect_refusal 2 index kestrava-lab strike 999 hit
}

without_a_display_the_game_says_so() {
    expect_refusal 1 "there is no display" kestrava
}

# Permissions would not stop root, so these are folders that nobody can make, or make a file in.
an_unwritable_data_folder_is_named() {
    touch "$scratch/file"
    expect_refusal 1 "$scratch/file/data" kestrava --data-dir "$scratch/file/data"
    expect_refusal 1 /proc kestrava --data-dir /proc
}

run_cases every_program_explains_itself bad_values_are_named without_a_display_the_game_says_so \
    an_unwritable_data_folder_is_named
