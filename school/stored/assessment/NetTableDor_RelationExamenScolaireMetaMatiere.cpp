/*
 * Brings the built-in exam papers into the table that links exams to meta-subjects.
 * InitialiserArticlesPredefinis has ParcourirEpreuvesPredefinies walk the grid of groups and
 * series, which calls back for each paper whose meta-subject and exam both exist in the base. The
 * callback skips the papers already in place and asks the conversion services for the others.
 * AjouterMetaMatiereALExamenScolaireDansTable works on the table directly, changing the relation
 * of the pair or creating it.
 */
#include "school/stored/assessment/NetTableDor_RelationExamenScolaireMetaMatiere.h"

#include <vector>

#include "school/tables/assessment/TableDor_RelationExamenScolaireMetaMatiere.h"
#include "school/tables/core/BaseXiVlt.h"
#include "school/tables/lists/TableDor_ExamenScolaire.h"
#include "school/tables/teaching/TableDor_MetaMatiere.h"
#include "school/tables/parameters/UtilitaireDor_DefinitionBrevet.h"

namespace qv {

// Keeps one relation for an exam and a meta-subject: a second call for the same pair changes the
// first relation and returns the same number.
Cardinal AjouterMetaMatiereALExamenScolaireDansTable(TBaseXi* ABase, Cardinal ANumeroMetaMatiere,
                                                     Cardinal ANumeroExamenScolaire, Cardinal AOrdre,
                                                     const String& ACodeEpreuve, Word ACoefficient, bool ANonCalculee,
                                                     bool AFacultatif) {
  // Shared by the change and the creation, so that a changed relation ends up with the same values
  // as a new one.
  const auto Remplir = [&](TypeRelationExamenScolaireMetaMatiere& R) {
    R.NumeroExamenScolaire = ANumeroExamenScolaire;
    R.NumeroMetaMatiere = ANumeroMetaMatiere;
    R.Ordre = AOrdre;
    R.CodeEpreuve = ACodeEpreuve;
    R.Coefficient = ACoefficient;
    R.NonCalculee = ANonCalculee;
    R.Facultatif = AFacultatif;
  };
  const auto& Relations = TableDeLaBase<TXiRelationExamenScolaireMetaMatiere>(ABase);
  if (const Cardinal Existante = Relations.GetNumeroRelation(ANumeroExamenScolaire, ANumeroMetaMatiere)) {
    ModifierDansTable<TXiRelationExamenScolaireMetaMatiere>(ABase, Existante, Remplir);
    return Existante;
  }
  return CreerDansTable<TXiRelationExamenScolaireMetaMatiere>(ABase, Remplir);
}

namespace {

// The exam already has the meta-subject as the paper that the conversion services would add:
// they would leave it as it is.
bool EpreuveDejaAjoutee(const TXiRelationExamenScolaireMetaMatiere& ARelations, Cardinal AExamen, Cardinal AMetaMatiere,
                        const TypeDonneesEpreuve& ACellule, bool AFacultatif) {
  const Cardinal Numero = ARelations.GetNumeroRelation(AExamen, AMetaMatiere);
  const auto* Article = Numero ? ARelations.GetArticle(Numero, gaNil) : nullptr;
  // The values count as well as the pair: a relation with the right exam and meta-subject but
  // another coefficient is not taken as already added, and the services are asked again.
  return Article && TXiRelationExamenScolaireMetaMatiere::EstEpreuve(Article->FContenu, ACellule.Ordre, ACellule.Code,
                                                                     ACellule.Coefficient, ACellule.NonCalculee,
                                                                     AFacultatif);
}

}  // namespace

// Goes through the groups, then the series within each, and calls AEpreuve at most once for each
// cell. A base of another type, or without one of the two tables, ends the walk without a call.
void ParcourirEpreuvesPredefinies(TBaseXi* ABase, const TEpreuvePredefinie& AEpreuve) {
  const auto* Base = dynamic_cast<TBaseXiDor*>(ABase);
  const auto* Examens = Base ? Base->Table<TXiExamenScolaire>() : nullptr;
  const auto* MetaMatieres = Base ? Base->Table<TXiMetaMatiere>() : nullptr;
  if (!Examens || !MetaMatieres) return;
  TypeTableauEpreuveBrevet Epreuves{};
  TUtilitaireDefinitionBrevet::InitialiserEpreuvesBrevets(Epreuves);
  // The exam of each series, looked up once, at the series' first cell that has a paper.
  constexpr Cardinal CNonCherche = ~Cardinal{0};
  // Slot 0 is the first series, and the + 1 makes room for the last one. The marker differs from
  // 0, which means searched and not found, so an absent exam is not searched again for each group.
  std::vector<Cardinal> ExamensDesSeries(static_cast<size_t>(BrevetSCDPRO_HISTOIRE_DES_ARTS - BrevetSCLV2_LATIN + 1),
                                         CNonCherche);
  // Both loops include their end value, so a group or series placed after these names would not be
  // walked until the bound is moved.
  for (Integer M = 0; M <= static_cast<Integer>(TypeEnumereMetaMatiereBrevet::Socle_Niveau_A2_Langue_Regionale); ++M) {
    const auto Groupe = static_cast<TypeEnumereMetaMatiereBrevet>(M);
    // Group m is the meta-subject of built-in origin m + 1, series s the exam of origin s + 1.
    const Cardinal MetaMatiere =
        MetaMatieres->ChercherParOrigineCreation(static_cast<TypeOrigineCreationMetaMatiere>(M + 1));
    // A meta-subject absent from the base skips its whole group, before any exam is looked up for
    // it.
    if (MetaMatiere == 0) continue;
    for (Integer B = BrevetSCLV2_LATIN; B <= BrevetSCDPRO_HISTOIRE_DES_ARTS; ++B) {
      const TypeDonneesEpreuve& Cellule = Epreuves[Groupe][static_cast<TypeBrevet>(B)];
      // The exam is looked up only for a cell that has a paper.
      if (Cellule.Code.empty()) continue;
      // A reference into the vector, so the number found below is kept for the groups that follow.
      Cardinal& Examen = ExamensDesSeries[static_cast<size_t>(B - BrevetSCLV2_LATIN)];
      if (Examen == CNonCherche) Examen = Examens->ExamenDOrigine(OrigineExamenDeBrevet(static_cast<TypeBrevet>(B)));
      if (Examen == 0) continue;
      // A cell marked DansSocle counts as optional even when its own Facultatif is false. Merging
      // the two here gives the callback one value, both to compare and to write.
      AEpreuve(MetaMatiere, Examen, Cellule, Cellule.Facultatif || Cellule.DansSocle);
    }
  }
}

void TGestionnaireArticlesInitiauxRelationExamenScolaireMetaMatiere::InitialiserArticlesPredefinis(bool ALectureSeule) {
  // The papers are added by writing to the base, so a read-only opening leaves the table as it was
  // read.
  if (ALectureSeule) return;
  const auto* Relations = BaseXiDor().Table<TXiRelationExamenScolaireMetaMatiere>();
  if (!Relations) return;
  // The test and the request below receive the same values, so a paper added as requested is
  // recognised at the next opening.
  ParcourirEpreuvesPredefinies(
      BaseXi(), [&](Cardinal AMetaMatiere, Cardinal AExamen, const TypeDonneesEpreuve& ACellule, bool AFacultatif) {
        // Every opening of a base passes here: a paper already as the cell gives it is not asked
        // of the services again.
        if (EpreuveDejaAjoutee(*Relations, AExamen, AMetaMatiere, ACellule, AFacultatif)) return;
        CreerParServices(u"TGestionnaireArticlesInitiauxRelationExamenScolaireMetaMatiere",
                         [&](IServicesConversionNet& S, TBaseXi* Base) {
                           return S.AjouterMetaMatiereALExamenScolaire(Base, AMetaMatiere, AExamen, ACellule.Ordre,
                                                                       ACellule.Code, ACellule.Coefficient,
                                                                       ACellule.NonCalculee, AFacultatif);
                         });
      });
}

QV_INSTANCIATEUR_NET_DOR(RELATIONEXAMENSCOLAIREMETAMATIERE, &TInstanciateurRelationExamenScolaireMetaMatiere::Instancier)

}  // namespace qv
