#pragma once

#include "station/Feature.h"
#include "station/PathChooser.h"

namespace jichuan {

class Bulletin;
class Identity;
class NetworkCheck;
class StationChoice;

// The sign-in and registration pages, which share one form.
class Entrance : Feature {
public:
    Entrance(const Feature& feature, StationChoice& choice, NetworkCheck& networkCheck, Bulletin& bulletin,
             Identity& identity);

    void Enter();
    // Back on the register page: from the path chooser to the form, from the form to the sign-in.
    void RegisterBack();

private:
    void StationPicker(bool login);
    void DrawPrivateStation();
    void DrawWorldCard(int world, float x);
    void DrawAccount();
    void DrawLogin();
    void DrawRegister();
    void DrawSubmit(std::string_view caption);
    void Submit();

    StationChoice& choice;
    NetworkCheck& networkCheck;
    Bulletin& bulletin;
    Identity& identity;
    PathChooser chooser;
    Handle<InputField> passwordField;
};

}  // namespace jichuan
