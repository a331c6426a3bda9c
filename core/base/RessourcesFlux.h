// Texts of stream errors, shared by the streams and the formatters.
#pragma once

#include "core/base/ResourceString.h"

namespace qv {

QV_RESOURCESTRING(SErreurLectureFlux, u"Erreur de lecture du flux")
QV_RESOURCESTRING(SErreurEcritureFlux, u"Erreur d'écriture dans le flux")

}  // namespace qv
