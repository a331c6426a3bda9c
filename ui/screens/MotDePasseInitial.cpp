#include "ui/screens/MotDePasseInitial.h"

#include "users/VltDroitFonctionnel.h"

namespace qv {

void DeterminerIdentiteCourante(Byte& AGenre, Integer& ANumero) {
  if (AuthentifiantCourantDefini()) {
    AGenre = GP_Professeur;
    ANumero = Integer(GetNumeroAuthentifiantCourant());
    return;
  }
  AGenre = GP_Etablissement;
  ANumero = 0;
}

bool DemanderMotDePasseInitial(const TSourceMotsDePasse& ASource) {
  Byte Genre;
  Integer Numero;
  DeterminerIdentiteCourante(Genre, Numero);
  // No identity, or the identity 1, may open a base; another one as the source says.
  const bool Identifie = AuthentifiantCourantDefini() && GetNumeroAuthentifiantCourant() != 1;
  return AfficherFicheMotDePasse(MMP_MotDePasseInitial, Genre, Numero, [&](Byte AGenre, Integer ANumero) {
    TypeMotsDePasseAttendus A = ASource ? ASource(AGenre, ANumero) : TypeMotsDePasseAttendus{};
    if (!Identifie) A.DroitOuvrirBase = true;
    return A;
  });
}

}  // namespace qv
