/*
 * Reads the main window's lists and sliders into the values the model and the engine take: each
 * list's current index and each slider's position, copied as they stand without conversion.
 */
#include "runner/controles.h"

#include <QComboBox>
#include <QSlider>

namespace orvane {

// The initial substrate slider is not read here; curseurs reads it along with the other four.
EntreesModele entreesmodele(const ControlesPrincipaux& c) {
    EntreesModele e;
    e.enzyme = c.cboenzyme->currentIndex();
    e.substrat = c.cbosubstrat->currentIndex();
    e.autremol = c.cboautremol->currentIndex();
    e.inhibiteurcree = c.cbocreerautre->currentIndex();
    e.ph = c.hscrph->value();
    e.temperature = c.hscrtemperature->value();
    e.enzymeqte = c.hscrenzyme->value();
    e.autremolqte = c.sldautremol->value();
    return e;
}

// Positions are narrowed to int16_t and given in the order temperature, pH, enzyme, substrate and
// other molecule, the order in which Curseurs is built from them.
Curseurs curseurs(const ControlesPrincipaux& c) {
    return {int16_t(c.hscrtemperature->value()), int16_t(c.hscrph->value()),
            int16_t(c.hscrenzyme->value()), int16_t(c.hscsubstrat->value()),
            int16_t(c.sldautremol->value())};
}

} // namespace orvane
