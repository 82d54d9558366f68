/*
 * Runs the game in a window, beginning with `startUp`.
 */
#include "shell/game.h"
#include "shell/launch.h"

int main(int argc, char** argv) { return pellmire::launch(argc, argv, pellmire::startUp); }
