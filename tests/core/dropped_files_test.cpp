/*
 * Checks which path of a drop is opened: the first in drop order with a fitting name, or none.
 */
#include "dropped_files.h"

#include <gtest/gtest.h>

TEST(DroppedFiles, TheFirstModelFileOfTheDropIsOpened)
{
    using Paths = std::vector<std::string>;
    EXPECT_EQ(droppedModelFile(Paths{"/m/robot_d.3d"}), "/m/robot_d.3d");
    // Case is ignored when matching, but the path comes back as it was dropped.
    EXPECT_EQ(droppedModelFile(Paths{"/m/notes.txt", "/m/ROBOT_A.3D", "/m/other_d.3d"}), "/m/ROBOT_A.3D");
    // A script pairs names without a suffix.
    EXPECT_EQ(droppedModelFile(Paths{"/m/skin.pcx", "/m/DATA20.3D"}), "/m/DATA20.3D");
    // The suffix has to end the name, so a .bak copy does not count.
    EXPECT_EQ(droppedModelFile(Paths{"/m/skin.pcx", "/m/x_d.3d.bak"}), std::nullopt);
    EXPECT_EQ(droppedModelFile(Paths{}), std::nullopt);
    // Package files are listed, not paired.
    EXPECT_EQ(droppedModelFile(Paths{"/g/notes.txt", "/g/System/UnrealI.U"}), "/g/System/UnrealI.U");
    EXPECT_EQ(droppedModelFile(Paths{"/g/Textures/Skins.utx"}), "/g/Textures/Skins.utx");
    EXPECT_EQ(droppedModelFile(Paths{"/g/System/UnrealI.uz", "/g/menu"}), std::nullopt);
}
