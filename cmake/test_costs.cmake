# Read by ctest, after the test programs' lists of tests: gives the long tests a COST, the seconds
# that each took in a run of every test of its preset on 15 cores. Running several tests at once,
# ctest starts those of greatest cost first. A fresh build tree has no cost data of earlier runs,
# so without these it starts the tests in the order they were found, and the longest, found late,
# kept the run going for minutes after the rest had ended. Only the order depends on the figures:
# a test that got faster or slower just starts a little earlier or later than it should.
# `ws_sanitized` is set by the build tree's file that includes this one.

# Test, seconds in the release preset, seconds in the sanitize preset (0: not run there).
set(ws_test_costs
    "test_lab.Soak.EightRunsLeaveEverythingWhereTheFifthDid 27 467"
    "test_lab.Campaign.TheTraceNamesTheHeaviestBlowAtAFallAndWhatTheHeroCarried 14 247"
    "test_lab.PopupDims.ATapBesideThePanelClosesThePopupAndPaysOrSpendsNothing 20 200"
    "test_lab.Play/GameScript.Passes/lobby_guide_restart 13 165"
    "test_lab.Play.TheBotPlaysANewSaveThroughChapterOneTheSameWayTwice 13 159"
    "test_lab.Play/GameScript.Passes/chapter_7 15 151"
    "test_lab.Play/GameScript.Passes/chapter_8 15 150"
    "test_lab.Campaign.TheTalentErrandScrollsToEveryRowOfTheList 9 147"
    "test_lab.Campaign.TheNewcomerWalksThreeQuartersOfTheFights 8 138"
    "test_lab.Play/GameScript.Passes/chapter_10 10 135"
    "test_lab.Play/GameScript.Passes/chapter_9 9 118"
    "test_lab.Campaign.AStrongSavePlaysEveryLevelAndTheDaysEndlessRun 112 0"
    "test_lab.Play/GameScript.Passes/lobby_guide 11 103"
    "test_lab.Play/GameScript.Passes/shop_tour 16 99"
    "test_lab.Campaign.ABotThatNeverUpgradesKeepsItsGold 4 80"
    "test_lab.Campaign.WithoutEnergyTheClockMovesOnByWhatARunCosts 5 79"
    "test_profile.DamagedSaveStart.RubbishUnderOneKeyStillStartsTheGameAndLeavesEveryOtherKey 5 75"
    "test_lab.Monkey.TheMonkeyPlaysNewAndStrongSavesWithoutAFault 5 75"
    "test_gear.SlotChoosers.EveryRowsTextsKeepClearOfItsButton 2 71"
    "test_lab.Check.ASkillNamesOnlyStatesEventsAndEffectsThatItsCasterHas 6 66"
    "test_lab.Play/GameScript.Passes/shop_store 7 65"
    "test_lab.Play/GameScript.Passes/chapter_5 6 65"
    "test_lab.Play/GameScript.Passes/shop_idle 7 59"
    "test_lab.Play/GameScript.Passes/shop_tasks 7 59"
    "test_lab.Play/GameScript.Passes/shop_vip 7 58"
    "test_lab.Play/GameScript.Passes/gear_upgrade 7 53"
    "test_content.DotLooks.BurnsRiseClearOfEveryMonstersBodyAndPoisonsBubbleOverItsHead 4 45")

foreach(row IN LISTS ws_test_costs)
    separate_arguments(row)
    list(GET row 0 name)
    if(ws_sanitized)
        list(GET row 2 cost)
    else()
        list(GET row 1 cost)
    endif()
    # A program's tests are listed in <program>_TESTS; a parameterised test's name goes on with
    # its parameter ("…/chapter_7  # GetParam() = …").
    string(REGEX MATCH "^[^.]+" program "${name}")
    if(cost EQUAL 0 OR NOT DEFINED ${program}_TESTS)
        continue()
    endif()
    set(found FALSE)
    foreach(test IN LISTS ${program}_TESTS)
        string(FIND "${test}" "${name}  #" at)
        if(test STREQUAL name OR at EQUAL 0)
            set_tests_properties("${test}" PROPERTIES COST ${cost})
            set(found TRUE)
        endif()
    endforeach()
    if(NOT found)
        message(WARNING "cmake/test_costs.cmake names ${name}, which is no test")
    endif()
endforeach()
