// The verifier of the table TXiEntreprise: its references' correctors only (NumeroCoordonnees cleared, NumeroDomaineProfessionnel cleared, NumeroCiviliteResponsable cleared, NumeroFonctionResponsable cleared, NumeroCompagnieAssurance cleared, NumeroSiegeSocial cleared).
#pragma once

#include "verify/tables/VerificateurTableDor.h"

namespace qv {

QV_VERIFICATEUR_CORRECTEURS(Entreprise)

}  // namespace qv
