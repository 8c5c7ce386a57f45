// Saves the kill test's groups until it is killed: each group in turn gets its new
// list, then its old one, through the group store as the window saves them. Says
// "ready" once the first save is in, so that every kill falls among the saves.

#include "kill_lists.h"

#include <cstdio>

int main()
{
    for (long round = 0;; ++round) {
        for (int group = 0; group < KillLists::GroupCount; ++group)
            GroupStore::SaveGroupData(KillLists::Path(group), KillLists::List(group, round % 2 == 0));
        if (round == 0) {
            std::puts("ready");
            std::fflush(stdout);
        }
    }
}
