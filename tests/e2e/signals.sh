# SIGTERM and SIGHUP end the program as closing its window does: exit
# code 0, the hand-over socket gone with it, and no Exit step (getrunken.txt
# keeps its drink). An open modal dialog does not hold the end up. (A
# background job of a script starts with SIGINT ignored, which stays so;
# SIGINT is covered by the window tests.)
# shellcheck source=e2e-lib.sh disable=SC2119
source "$(dirname "$0")/e2e-lib.sh"

sockets() {
  find "$WORK/runtime" -type s | wc -l
}

prepare_work_folder
for signal in TERM HUP; do
  for modal in none dialog; do
    echo "case: SIG$signal with $modal open"
    start_program de_DE.UTF-8
    main=$(wait_for_window "$MAIN_TITLE")
    click_client "$main" 332 228      # hinzufügen: drink 0, amount 0
    expect_file_bytes getrunken.txt '0,4\r\n'
    expect_equal "sockets while running" 1 "$(sockets)"
    if [ "$modal" = dialog ]; then
      press ctrl+o
      wait_for_dialog "$main" >/dev/null
    fi
    kill -s "$signal" "$PROGRAM_PID"
    wait_for_exit
    expect_equal "exit code after SIG$signal" 0 "$PROGRAM_EXIT_CODE"
    expect_equal "sockets after SIG$signal" 0 "$(sockets)"
    expect_file_bytes getrunken.txt '0,4\r\n'
  done
done
