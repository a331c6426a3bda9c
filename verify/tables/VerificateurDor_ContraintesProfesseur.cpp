/*
 * Applies the single-reference check defined for classes to the teachers' constraint records,
 * adding nothing but its own two messages.
 */
#include "verify/tables/VerificateurDor_ContraintesProfesseur.h"

#include "school/tables/people/TableDor_ContraintesProfesseur.h"

namespace qv {

void TVerificateurContraintesProfesseur::AjouterVerificateurs() {
  TVerificateurTableDor::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurUnSeulReferencementDeContraintesProfesseur>());
}

// The base keeps these pointers without copying the text, which string literals allow because they
// live as long as the program.
TVerificateurUnSeulReferencementDeContraintesProfesseur::TVerificateurUnSeulReferencementDeContraintesProfesseur()
    : TVerificationUnSeulReferencement(u"Article est trop referencé!!!", u"Article n'est pas reference!!!") {}

QV_VERIFICATEUR_TABLE(TVerificateurContraintesProfesseur, TXiContraintesProfesseur)

}  // namespace qv
