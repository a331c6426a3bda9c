/*
 * Looks the subject up first and creates it only when the search finds nothing, so repeated calls
 * reuse one subject; the case of the existing labels decides the new one's.
 */
#include "school/services/core/MatiereVieScolaire.h"

#include "core/base/Collation.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/teaching/ServiceMatiere.interface.h"
#include "school/tables/teaching/TableDor_Matiere.h"

namespace qv {

namespace {
constexpr const char16_t* cLibelleVieScolaire = u"Vie Scolaire";
constexpr Integer cCouleurVieScolaire = 0x0000FFFF;
}  // namespace

bool MajusculesDominantes(const TXiMatiere& T) {
  Integer Majuscules = 0, Autres = 0;
  TypeParcoursXi P;
  T.InitialiserParcours(P);
  TypeMatiere M;
  while (T.SuivantEtLire(P, M))
    if (P.FNumero != T.NumeroMatiereVide()) ++(M.Libelle == MajusculesFr(M.Libelle) ? Majuscules : Autres);
  // A tie counts as upper case: with "MATHS" and "Anglais" it is 1 against 1, hence true.
  return Majuscules >= Autres;
}

Cardinal ChercherMatiereVieScolaire(const TXiMatiere& T) {
  TypeMatiere Cle{};
  Cle.Libelle = MinusculesFr(cLibelleVieScolaire);
  TypeParcoursXi P;
  T.InitialiserParcoursSurCle(T.FIndexLibelleCode, Cle, 1, P);
  TypeMatiere M;
  // The walk does not stop at the first different label, so a miss reads on to the index's end.
  while (T.SuivantEtLire(P, M))
    if (!ChainesDifferentesSansCasseNiAccents(M.Libelle, cLibelleVieScolaire)) return P.FNumero;
  return 0;
}

Cardinal ChercherOuCreerMatiereVieScolaire() {
  TBaseXiDor* Base = BaseXiDorAppelsGardes();
  TXiMatiere* T = Base ? Base->ChercherTable<TXiMatiere>() : nullptr;
  if (!T) return 0;
  if (const Cardinal N = ChercherMatiereVieScolaire(*T)) return N;
  const String Libelle = MajusculesDominantes(*T) ? MajusculesFr(cLibelleVieScolaire) : String(cLibelleVieScolaire);
  Cardinal Cree = 0;
  const bool Fait = AppelGardeSpecial(&GetServiceMatiere, [&](IServiceMatiere& S) {
    S.Creer(Libelle, u"VIESCOLAIRE", 0, cCouleurVieScolaire, true, true, Cree);
    TypeMatiere M;
    // Returning false makes the whole function give 0, even if Creer had supplied a number.
    if (Cree == 0 || !T->LireArticle(Cree, M)) return false;
    // Creer has no parameter for this mark, so it is set afterwards, and written only when
    // missing.
    if (!M.EstExtraite) {
      M.EstExtraite = true;
      T->Modifier(Cree, M);
    }
    return true;
  });
  return Fait ? Cree : 0;
}

}  // namespace qv
