/*
 * Reads and changes the links between students and subjects in the current base. Lookups go to the
 * table through an index, while additions and deletions go through the relation service, whose
 * outcome becomes a bool. The load correction walks the table, notes the links to remove, has the
 * file copied, then journals and deletes them one by one with the same wrapper. It takes effect
 * during loading once the installer has attached it to its step.
 */
#include "school/services/teaching/VltRelationMatiereEleve.h"

#include "school/services/core/AideServicesVlt.h"
#include "school/services/teaching/ServiceRelationMatiereEleve.interface.h"
#include "school/stored/people/CorrectionsApresChargement.h"
#include "school/tables/teaching/TableDor_RelationMatiereEleve.h"
#include "school/tables/teaching/TableDor_Matiere.h"

namespace qv {

TCardinalDynArray TRelationMatiereEleve::GetTableauArticlesDeGenreAnneeEtMatiere(TypeGenreAnnee AGenreAnnee,
                                                                                 Cardinal ANumeroMatiere) {
  const TXiRelationMatiereEleve* T = TableCourante<TXiRelationMatiereEleve>();
  if (!T) return {};
  TypeRelationMatiereEleve Cle{};
  Cle.NumeroMatiere = ANumeroMatiere;
  Cle.GenreAnnee = AGenreAnnee;
  // The 2 limits the match to the first two fields of the index, subject and year. The student and
  // order left at zero in the key therefore do not filter anything; they only sort the result.
  return T->ListeNumerosDeCle(T->FIndexMatiereAnneeEleveOrdre, Cle, 2);
}

bool ParcourirRelationsMatiereEleve(const TRappelRelationMatiereEleve& ARappel, void* AData) {
  return ParcourirTableCourante<TXiRelationMatiereEleve>(ARappel, AData);
}

bool AjouterMatiereALEleve(Cardinal ANumeroMatiere, Cardinal ANumeroEleve, Cardinal AOrdre, bool AGarderOptions,
                           TypeGenreAnnee AGenreAnnee) {
  return AppelServiceVlt<IServiceRelationMatiereEleve>([&](IServiceRelationMatiereEleve& S) {
    Cardinal Cree = 0;
    // The options are reset only for order 1 without AGarderOptions: order 1 with false resets
    // them, order 2 never does. The number of the created link stays in Cree and is not given to
    // the caller.
    S.AjouterMatiereALEleveVT(ANumeroMatiere, ANumeroEleve, AOrdre, AGenreAnnee, AOrdre == 1 && !AGarderOptions,
                              SansModalite, Cree);
  });
}

bool SupprimerRelationMatiereEleve(Cardinal ANumero) {
  return AppelServiceVlt<IServiceRelationMatiereEleve>(
      [&](IServiceRelationMatiereEleve& S) { S.Supprimer(ANumero); });
}

bool SupprimerRelationsMatiereEleve(const TCardinalDynArray& ATableau) {
  if (ATableau.empty()) return true;
  // The service's own answer is returned from the lambda here, whereas the single deletion above
  // returns nothing from its lambda.
  return AppelServiceVlt<IServiceRelationMatiereEleve>(
      [&](IServiceRelationMatiereEleve& S) { return S.SupprimerTableau(ATableau, OOT_ContinuerSiErreur); });
}

namespace {

constexpr const char16_t* cTableRelationsMatiereEleve = u"RELATIONMATIEREELEVE";

}  // namespace

Integer NettoyerRelationsMatiereEleve(TNetBase& ABase, const TypeVersion& AVersionLue) {
  const TXiRelationMatiereEleve* T = TableCourante<TXiRelationMatiereEleve>();
  const TXiMatiere* Matieres = TableCourante<TXiMatiere>();
  // The subjects' table is needed to know the default subject; without it even links with no
  // subject are left in place.
  if (!T || !Matieres) return 0;
  const Cardinal Vide = Matieres->NumeroMatiereVide();
  struct TSuppression {
    // The number serves the deletion, the ident serves the journal.
    Cardinal Numero, Ident;
    const char16_t* Raison;
  };
  // Links are gathered first and deleted after the walk, so the walk never runs over a table that
  // is changing.
  std::vector<TSuppression> Suppressions;
  TypeParcoursXi P;
  T->InitialiserParcours(P);
  TypeRelationMatiereEleve R;
  while (T->SuivantEtLire(P, R)) {
    // The first matching reason wins: a link with neither subject nor student is journalled as
    // lacking a subject.
    const char16_t* Raison = R.NumeroMatiere == 0  ? u"sans matière"
                             : R.NumeroEleve == 0  ? u"sans élève"
                             : R.NumeroMatiere == Vide ? u"matière par défaut"
                                                       : nullptr;
    if (Raison) Suppressions.push_back({P.FNumero, R.Ident, Raison});
  }
  if (Suppressions.empty() || !PreparerSuppressionsApresChargement(&ABase, AVersionLue, cTableRelationsMatiereEleve))
    return 0;
  Integer Nombre = 0;
  for (const TSuppression& S : Suppressions) {
    JournaliserSuppressionApresChargement(cTableRelationsMatiereEleve, S.Ident, S.Raison);
    // The journal line is already written at this point, so a failed deletion leaves its line but
    // is not counted.
    if (SupprimerRelationMatiereEleve(S.Numero)) ++Nombre;
  }
  return Nombre;
}

Integer NettoyerRelationsMatiereEleveApresConversion(TNetBase& ABase, const TypeVersion& AVersionLue) {
  // The number of deletions is dropped here; the result is 0 whether or not links were removed.
  if (ABase.AEtat(EB_Conversion)) NettoyerRelationsMatiereEleve(ABase, AVersionLue);
  return 0;
}

void InstallerTraitementApresChargementRelationsMatiereEleve() {
  DefinirEtapeCorrection(ECC_Eleves, [](const TypeVersion& V, TNetBase& B, Cardinal) {
    NettoyerRelationsMatiereEleveApresConversion(B, V);
  });
}

}  // namespace qv
