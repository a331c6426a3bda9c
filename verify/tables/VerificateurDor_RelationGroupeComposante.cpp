/*
 * Verifies the components of groups by three means: reference rules for lost groups and
 * components, a check of the component's kind, and a check that group and component agree on GAEV
 * status. Both checks answer through AErreur, null meaning that the row passed. The kind check
 * inherits deletion as its correction, while the GAEV check has its own, which changes no row.
 */
#include "verify/tables/VerificateurDor_RelationGroupeComposante.h"

#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_PartieDeClasse.h"
#include "school/tables/teaching/TableDor_RelationGroupeComposante.h"
#include "school/tables/timetable/Requetes_GAEV.h"

namespace qv {

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationGroupeComposante_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {Supprime(u"NumeroGroupe"), Supprime(u"NumeroComposante")};
  return cCorrecteurs;
}

void TVerificateurRelationGroupeComposante::AjouterVerificateurs() {
  TVerificateurRelationGroupeComposante_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurGenreComposanteDeRelationGroupeComposante>());
  AjouterVerificationArticle(std::make_unique<TVerificateurNonMixitudeGAEVGroupe>());
}

void TVerificateurGenreComposanteDeRelationGroupeComposante::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                                    TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TypeRelationGroupeComposante R{};
  XiObj()->LireArticle(ANumero, &R);
  if (R.GenreComposante != Classe && R.GenreComposante != PartieDivision)
    AErreur = NouvelleErreur(u"GenreComposante incorrecte pour le RelationGroupeComposante numéro " + IntToStr(ANumero));
}

void TVerificateurNonMixitudeGAEVGroupe::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TBaseXiDor* Base = GetBaseXiDor();
  const TRequetesGAEV* GAEV = Base ? Base->Requetes<TRequetesGAEV>() : nullptr;
  // Without the GAEV queries there is nothing to compare, so the row passes.
  if (!GAEV) return;
  TypeRelationGroupeComposante R{};
  XiObj()->LireArticle(ANumero, &R);
  // Equal answers pass, both yes or both no; only a group and a component that differ go on to the
  // report.
  if (GAEV->EstRessourceGAEV(Groupe, R.NumeroGroupe) == GAEV->EstRessourceGAEV(R.GenreComposante, R.NumeroComposante))
    return;
  // From here on the reads only serve the message: a component that cannot be read leaves its name
  // empty.
  const TXiGroupe* Groupes = Base->ChercherTable<TXiGroupe>();
  TypeGroupe G{};
  if (Groupes) Groupes->LireArticle(R.NumeroGroupe, G);
  String Composante;
  if (R.GenreComposante == Classe) {
    TypeClasse C{};
    if (const TXiClasse* T = Base->ChercherTable<TXiClasse>(); T && T->LireArticle(R.NumeroComposante, C)) Composante = C.Nom;
  } else if (R.GenreComposante == PartieDivision) {
    TypePartieDeClasse P{};
    if (const TXiPartieDeClasse* T = Base->ChercherTable<TXiPartieDeClasse>(); T && T->LireArticle(R.NumeroComposante, P))
      Composante = P.Nom;
  }
  GenerationErreurStandard(u"Groupe GAEV : " + G.NomKRT + u", avec une composante non GAEV :" + Composante, ANumero, AErreur);
}

// Clears the error and asks for a stop without touching the row; the mismatch itself stays in the
// table.
void TVerificateurNonMixitudeGAEVGroupe::Corriger(Cardinal, TOptionsVerificationArticle& AOptions, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  AOptions.SetArret(true);
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationGroupeComposante, TXiRelationGroupeComposante)

}  // namespace qv
