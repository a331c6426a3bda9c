#include "verify/tables/VerificateurCP_LettreType.h"

#include "school/tables/communication/TableDor_LettreType.h"

namespace qv {

namespace {
// The next template is kept by ident and is no declared reference: its corrector never meets a
// fault.
constexpr TCorrecteurReferenceDeclare cCorrecteursLettreType[] = {
    Efface(u"IdentLettreTypeSuivante"),
    Efface(u"NumeroFichierExterne"),
    Efface(u"NumeroEntete"),
};
}  // namespace

std::span<const TCorrecteurReferenceDeclare> TVerificateurLettreTypeCP_Base::CorrecteursReferences() const {
  return cCorrecteursLettreType;
}

QV_VERIFICATEUR_TABLE(TVerificateurLettreTypeCP, TXiLettreTypeCP)

}  // namespace qv
