/*
 * Finds student memberships with reversed dates or with an overlapping twin in the same resource,
 * after the reference correctors have had their turn. The two checks differ only in their Tester;
 * both inherit one Corriger that deletes the membership through its service. The small readers at
 * the top serve the messages, turning dates, classes, parts and groups into text.
 */
#include "verify/tables/VerificateurDor_RelationRessourceEleve.h"

#include "core/base/DateHeure.h"
#include "school/services/teaching/ServiceRelationRessourceEleve.interface.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/teaching/TableDor_PartieDeClasse.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"

namespace qv {

namespace {

TypeRelationRessourceEleve LireRelationRessourceEleve(const TXiClientServeur_* AXi, Cardinal ANumero) {
  TypeRelationRessourceEleve R{};
  AXi->LireArticle(ANumero, &R);
  return R;
}

// Day and month are padded to two digits and the year is left as it is, so 5 March 2024 gives
// "05/03/2024".
String DateCourteRelation(TDateTime ADate) {
  Word A, M, J;
  DecodeDate(ADate, A, M, J);
  const auto Deux = [](Word V) { return V < 10 ? u"0" + IntToStr(V) : IntToStr(V); };
  return Deux(J) + u"/" + Deux(M) + u"/" + IntToStr(A);
}

// The name of the resource: a class's or a part's Nom, a group's NomVELTRAC for any other genre.
String NomRessourceRelation(TBaseXiDor& ABase, TypeGenreRessource AGenre, Cardinal ANumero) {
  if (AGenre == Classe) {
    TypeClasse C{};
    const TXiClasse* T = ABase.ChercherTable<TXiClasse>();
    // A missing table or record gives an empty name, so a message can still be built around a
    // resource that has vanished.
    return T && T->LireArticle(ANumero, C) ? C.Nom : String();
  }
  if (AGenre == PartieDivision) {
    TypePartieDeClasse P{};
    const TXiPartieDeClasse* T = ABase.ChercherTable<TXiPartieDeClasse>();
    return T && T->LireArticle(ANumero, P) ? P.Nom : String();
  }
  TypeGroupe G{};
  const TXiGroupe* T = ABase.ChercherTable<TXiGroupe>();
  return T && T->LireArticle(ANumero, G) ? G.NomVELTRAC : String();
}

}  // namespace

std::span<const TCorrecteurReferenceDeclare> TVerificateurRelationRessourceEleve_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {Supprime(u"NumeroRessource"), Supprime(u"NumeroEleve")};
  return cCorrecteurs;
}

void TVerificateurRelationRessourceEleve::AjouterVerificateurs() {
  TVerificateurRelationRessourceEleve_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurCoherenceDateRelationRessource>());
  AjouterVerificationArticle(std::make_unique<TVerificateurDoublonsRelationRessource>());
}

// Without a database or a service it raises instead of reporting. AErreur is filled only after
// Supprimer has returned, so an exception from the service leaves it null and no deletion is
// announced.
void TVerificationSuppressionRelationRessource::Corriger(Cardinal ANumero, TOptionsVerificationArticle&,
                                                         TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TBaseXiDor* Base = GetBaseXiDor();
  const TRef<IServiceRelationRessourceEleve> S =
      Base ? GetServiceRelationRessourceEleve(Base->Services()) : TRef<IServiceRelationRessourceEleve>();
  if (!S) throw Exception(u"Service des relations des élèves absent");
  S->Supprimer(ANumero, true, true, true);
  GenerationErreurStandard(u"Suppression de la relation", ANumero, AErreur);
}

void TVerificateurCoherenceDateRelationRessource::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                         TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  const TypeRelationRessourceEleve R = LireRelationRessourceEleve(XiObj(), ANumero);
  TBaseXiDor* Base = GetBaseXiDor();
  // Only a start strictly after the end is an error: a membership that begins and ends on the same
  // date passes.
  if (!Base || !(R.DateDebut > R.DateFin)) return;
  // A missing student raises.
  const TypeEleve E = Base->Table<TXiEleve>()->Lire(R.NumeroEleve);
  GenerationErreurStandard(u"Date de relation incoherente : " + DateCourteRelation(R.DateDebut) + u" > " + DateCourteRelation(R.DateFin) +
                               u" -> " + NomRessourceRelation(*Base, R.GenreRessource, R.NumeroRessource) + u" " + E.Nom + u" " +
                               E.Prenom + u" " + E.Prenom2,
                           ANumero, AErreur);
}

void TVerificateurDoublonsRelationRessource::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  const auto* Relations = static_cast<const TXiRelationRessourceEleve*>(XiObj());
  const TypeRelationRessourceEleve R = LireRelationRessourceEleve(XiObj(), ANumero);
  TBaseXiDor* Base = GetBaseXiDor();
  // The period searched is the membership's own, so it is found along with its rivals and a count
  // of 1 means no duplicate. With memberships A over September to December and B over November to
  // June, each finds 2. Once A is deleted, B finds 1 and passes.
  if (!Base || Relations->RelationsDeRessourceEtEleveSurPeriode(R.NumeroEleve, R.GenreRessource, R.NumeroRessource,
                                                                R.DateDebut, R.DateFin)
                       .size() < 2)
    return;
  TypeEleve E{};
  // The student only serves the message here. Unlike in the date check, a student that cannot be
  // found does not raise: E keeps its initial values and the duplicate is still reported.
  if (const TXiEleve* Eleves = Base->ChercherTable<TXiEleve>()) Eleves->LireArticle(R.NumeroEleve, E);
  // Leaves out the separating space when there is no first name.
  const String Eleve = E.Prenom.empty() ? E.Nom : E.Nom + u" " + E.Prenom;
  GenerationErreurStandard(R.GenreRessource == Classe
                               ? u"Doublons de relations Eleve > Classe : " + Eleve + u" > " +
                                     NomRessourceRelation(*Base, Classe, R.NumeroRessource)
                               : u"Doublons de relations Eleve > Groupe : " + Eleve + u" > " +
                                     NomRessourceRelation(*Base, Groupe, R.NumeroRessource),
                           ANumero, AErreur);
}

QV_VERIFICATEUR_TABLE(TVerificateurRelationRessourceEleve, TXiRelationRessourceEleve)

}  // namespace qv
