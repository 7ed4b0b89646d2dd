/*
 * Builds the version box, drawing its icon from plain lines once in the constructor, and unloads
 * the window when its button is clicked.
 */
#include "shell/Form22.h"

#include "platform/surface.h"
#include "shared/app.h"

namespace mv {

Form22::Form22(App& app) : Form(app, "Form22", 6255, 1845, "バージョン情報") {
    mdiChild = false;
    fixedDialog = true;
    Label1.FontSize = 12;
    Label2.FontSize = 9.75;
    Picture1.BorderStyle = 0;
    Surface& icon = Picture1.surface();
    icon.ForeColor = 1;
    icon.DrawWidth = 2;
    auto box = [&icon](double l, double t, double r, double b) {
        icon.Line(l, t, r, t);
        icon.Line(r, t, r, b);
        icon.Line(r, b, l, b);
        icon.Line(l, b, l, t);
    };
    // Column, footing and ground line all centre on x = 240, half the picture's 480 width, and
    // meet at y = 285.
    box(180, 45, 300, 285);   // the column
    box(60, 285, 420, 405);   // the footing
    icon.Line(15, 285, 465, 285);  // the ground
    on("cmd1_Click", [this] { cmd1_Click(); });
}

void Form22::cmd1_Click() { app().Unload("Form22"); }

}  // namespace mv
