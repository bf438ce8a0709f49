#!/usr/bin/env bash
# Plays the real app of the build folder given as a player would, and then under bad conditions.
set -euo pipefail
build=$(realpath "$1")
source "$(dirname "$0")/drive.sh"
cd /

stored() { grep -qsx "$1" "$store"; }
picture() { import -silent -window "$window" -depth 8 rgb:- | cksum; }
picture_differs_from() { [[ $(picture) != "$1" ]]; }
# What is not black has the window's new height, and a wide margin to its left.
centred() { [[ $(import -silent -window "$window" -format %@ info:) == 4??x6??+2??+* ]]; }
games() { sed -n 's/^spiele=//p' "$store"; }
sound_came_out() { (($(tr -d '\0' <"$work/sound" | wc -c) > 10000)); }

said_only() {
    [[ $(wc -l <"$work/app.log") == 1 ]] && grep -q "$1" "$work/app.log" ||
        fail "expected one line with: $1"
}

refuses() {
    launch "${@:2}"
    await ended
    wait "$app" && fail "expected a failure with: $1"
    (($? == 1)) && grep -q "^tirno: $1" "$work/app.log" || fail "expected status 1 and: $1"
}

# The running copy ends with status 1, and says nothing but this.
stops_saying_only() {
    await ended
    wait "$app" && fail "expected the copy to stop"
    (($? == 1)) || fail "expected status 1"
    said_only "$1"
}

# Makes the data folder a link to this folder in one step, as a rename does.
relink_data_folder() {
    ln -s "$1" "$work/link"
    mv -T "$work/link" "${store%/*}"
}

# The menu takes no taps while it opens, so these two are repeated until they have worked.
volume_dragged() {
    point_at volume_30
    xdotool mousedown 1
    point_at volume_100
    xdotool mousemove_relative 20 0 mouseup 1
    stored vol=100
}
left_by_the_menu() {
    ended && return
    xdotool click 1
    false
}

plays_and_keeps_its_game_data() {
    SDL_AUDIODRIVER=disk SDL_DISKAUDIOFILE=$work/sound start_app
    await stored spiele=0
    xdotool windowmove "$window" 0 0 windowsize --sync "$window" 900 640
    await centred

    click autostart
    await sound_came_out
    await picture_differs_from "$(picture)"
    click autostart
    await stored 'spiele=[1-9][0-9]*'

    click menu
    await volume_dragged
    point_at exit
    await left_by_the_menu
    await_clean_end

    # The new run shows what it has loaded when it finds its file gone, and saves again.
    local saved
    saved=$(grep -E '^(spiele|vol)=' "$store")
    start_app
    rm "$store"
    await stored 'vol=.*'
    [[ $(grep -E '^(spiele|vol)=' "$store") == "$saved" ]] || fail "the game data were not found"
    stop_app
    [[ ! -s $work/app.log ]] || fail "a good run says nothing"
}

keeps_a_damaged_store() {
    echo earlier >"$store.damaged"
    echo coins=many >"$store"
    start_app
    await stored spiele=0
    stop_app
    said_only damaged
    [[ $(<"$store.damaged") == earlier && $(<"$store.damaged.2") == coins=many ]] ||
        fail "a record is lost"
}

# With no credit the machine rattles coins in at once. This run also has no data folder set.
plays_without_an_audio_device() {
    local usual_store=$store store=$work/.local/share/tirno/tirno
    mkdir -p "${store%/*}"
    sed 's/^muenzspeicher=.*/muenzspeicher=4711/' "$usual_store" >"$store"
    HOME=$work XDG_DATA_HOME='' SDL_AUDIODRIVER=alsa AUDIODEV=absent start_app
    await stored 'muenzspeicher=4[89]..'
    stop_app
    said_only 'no audio device'
}

refuses_to_start_without_what_it_needs() {
    refuses 'no display' env -u DISPLAY "$build/tirno"

    mkdir -p "$work/copy/artwork"
    cp "$build/tirno" "$work/copy"
    for file in pictures.txt pictures-0.png sounds/win.wav; do
        cp -rsf "$build/artwork/baked" "$work/copy/artwork"
        rm "$work/copy/artwork/baked/$file"
        refuses "artwork missing.*$file" "$work/copy/tirno"
    done

    # Root may read any file, but nobody can read a folder as one.
    rm "$store"
    mkdir "$store"
    refuses 'cannot read' "$build/tirno"
    rmdir "$store"
}

# Two copies would each save what they hold, and so undo each other's games: whatever is planted in
# the data folder, from whichever folder a link leads to the record, and where nobody may write.
refuses_a_second_copy() {
    local folder=${store%/*} first plant
    mkdir -p "$work/linked/tirno"
    ln -s "$store" "$work/linked/tirno/tirno"
    for plant in : 'ln -s absent' 'ln -s tirno' mkdir; do
        $plant "$folder/tirno.lock"
        start_app
        await stored spiele=0
        first=$app
        refuses 'tirno is already running' "$build/tirno"
        XDG_DATA_HOME=$work/linked refuses 'tirno is already running' "$build/tirno"
        app=$first
        stop_app
        rm -rf "$folder/tirno.lock"
    done

    # Root writes where the modes forbid it, unless it does without its capabilities.
    local ordinary=()
    ((EUID != 0)) || ordinary=(setpriv --bounding-set -all --inh-caps -all)
    chmod a-w "$folder"
    launch "${ordinary[@]}" "$build/tirno"
    await find_window
    first=$app
    refuses 'tirno is already running' "${ordinary[@]}" "$build/tirno"
    app=$first
    stop_app
    chmod u+w "$folder"
}

# A copy holds the folder where its record lives now. Moved away, the folder is made again and held;
# linked to a folder whose tirno.lock an older build holds, the copy stops and leaves it as it is.
holds_the_folder_where_its_record_moves() {
    local folder=${store%/*} first holder
    start_app
    await stored spiele=0
    first=$app
    mv "$folder" "$folder.old"
    await stored spiele=0
    refuses 'tirno is already running' "$build/tirno"
    app=$first
    stop_app
    rm -rf "$folder.old"

    mv "$folder" "$work/here"
    ln -s "$work/here" "$folder"
    start_app
    await stored spiele=0
    mkdir "$work/there"
    (
        exec 9<>"$work/there/tirno.lock"
        flock 9 && exec sleep infinity
    ) &
    holder=$!
    await eval '! flock -n "$work/there/tirno.lock" true'
    relink_data_folder "$work/there"
    stops_saying_only '^tirno: tirno is already running$'
    [[ $(ls -A "$work/there") == tirno.lock ]] || fail "it saved where another copy plays"
    kill "$holder"
    wait "$holder" || true
    rm "$folder"
    mv "$work/here" "$folder"
}

# A copy that rests, and so saves nothing new, still holds its record where it lives now. Relinked to
# a record that another copy plays, it ends without a save, and the other keeps its games; relinked
# to another record that nobody plays, it ends too and leaves that record as it is; relinked to a
# folder without a record, it holds that one from its next pass, and a copy started there ends.
holds_its_record_relinked_while_it_rests() {
    local folder=${store%/*} other=$work/other/tirno/tirno first second
    mkdir -p "${other%/*}"
    mv "$folder" "$work/mine"
    ln -s "$work/mine" "$folder"
    sed -i 's/^spiele=.*/spiele=5002/' "$store"
    sed 's/^spiele=.*/spiele=1002/' "$store" >"$other"

    start_app
    XDG_DATA_HOME=$work/other "$build/tirno" 2>"$work/second.log" &
    second=$!
    await eval 'xdotool search --all --onlyvisible --pid "$second" --name "^tirno$" >/dev/null'
    relink_data_folder "${other%/*}"
    stops_saying_only '^tirno: tirno is already running$'
    app=$second
    stop_app
    grep -qx spiele=1002 "$other" && grep -qx spiele=5002 "$work/mine/tirno" || fail "games lost"

    ln -sfn "$work/mine" "$folder"
    start_app
    relink_data_folder "${other%/*}"
    stops_saying_only "^tirno: other game data are at $other, so this copy ends and leaves them"
    grep -qx spiele=1002 "$other" || fail "the other record was replaced"

    local empty=$work/empty/tirno
    mkdir -p "$empty"
    ln -sfn "$work/mine" "$folder"
    start_app
    first=$app
    relink_data_folder "$empty"
    await eval 'grep -qsx spiele=5002 "$empty/tirno"'
    XDG_DATA_HOME=${empty%/*} refuses 'tirno is already running' "$build/tirno"
    app=$first
    stop_app
    grep -qx spiele=5002 "$empty/tirno" || fail "the resting copy's games are lost"
    rm "$folder"
    mv "$work/mine" "$folder"
}

# Its folder swapped between games for one that holds another record, a copy ends and says why: the
# other record stays as it was, and the moved folder holds every game played before the swap. The
# copy is stopped for the swap, so that it never finds the folder missing.
leaves_another_record_in_a_folder_swapped_in() {
    local folder=${store%/*} played
    # A fresh record, so that its first save tells that the buttons take the click.
    rm -f "$store"
    start_app
    await stored spiele=0
    click autostart
    await stored 'spiele=[1-9][0-9]*'
    mkdir "$work/swapped_in"
    sed 's/^spiele=.*/spiele=1000/' "$store" >"$work/swapped_in/tirno"
    cp "$work/swapped_in/tirno" "$work/other_record"
    kill -STOP "$app"
    played=$(games)
    mv "$folder" "$folder.old"
    mv "$work/swapped_in" "$folder"
    kill -CONT "$app"
    stops_saying_only "^tirno: other game data are at $store, so this copy ends and leaves them"
    cmp -s "$store" "$work/other_record" || fail "the other record was changed"
    (($(sed -n 's/^spiele=//p' "$folder.old/tirno") >= played)) || fail "games before the swap lost"
    rm -r "$folder"
    mv "$folder.old" "$folder"
}

# No record is at risk where no data folder can be made, nor where none is named by a full path.
# Either way the app plays on, keeps nothing and says why; the wait lets it pass its saves.
plays_without_a_data_folder() {
    local ordinary=()
    ((EUID != 0)) || ordinary=(setpriv --bounding-set -all --inh-caps -all)
    mkdir "$work/home"
    chmod a-w "$work/home"
    launch env HOME="$work/home" XDG_DATA_HOME= "${ordinary[@]}" "$build/tirno"
    await find_window
    sleep 2
    stop_app
    said_only "cannot make $work/home/.local/share/tirno, so nothing will be kept: Permission denied"
    chmod u+w "$work/home"

    launch env -C "$work" HOME=home XDG_DATA_HOME=xdg-data "$build/tirno"
    await find_window
    sleep 2
    stop_app
    said_only 'no place for the game data, so nothing will be kept'
    [[ -z $(ls -A "$work/home") && ! -e $work/xdg-data ]] || fail "a relative path was used"
}

# A link to a record not yet made is a first start, and the first save makes the record through it.
starts_afresh_through_a_link_to_no_record() {
    mkdir -p "${store%/*}"
    rm -f "$store"
    ln -s "$work/record" "$store"
    start_app
    await eval 'grep -qsx spiele=0 "$work/record"'
    stop_app
    [[ -L $store && ! -s $work/app.log ]] || fail "the link was not kept, or the app complained"
    rm "$store" "$work/record"
}

# With no window manager on the display, the window is unmapped, which the app hears of as hidden.
# It plays a game in five seconds, so eleven would see two.
rests_while_hidden() {
    # The record of the last check would let the click come before the buttons take it.
    rm -f "$store"
    start_app
    await stored spiele=0
    click autostart
    await stored 'spiele=[1-9][0-9]*'
    xdotool windowunmap --sync "$window"
    sleep 1
    local record
    record=$(<"$store")
    sleep 11
    [[ $(<"$store") == "$record" ]] || fail "it played on while hidden"
    xdotool windowmap --sync "$window"
    local hidden_at
    hidden_at=$(games)
    await eval '(($(games) > hidden_at))'
    stop_app
}

start_display 1280 800
for check in plays_and_keeps_its_game_data keeps_a_damaged_store plays_without_an_audio_device \
    refuses_to_start_without_what_it_needs refuses_a_second_copy \
    holds_the_folder_where_its_record_moves holds_its_record_relinked_while_it_rests \
    leaves_another_record_in_a_folder_swapped_in \
    plays_without_a_data_folder starts_afresh_through_a_link_to_no_record rests_while_hidden; do
    echo "$check"
    "$check"
done
