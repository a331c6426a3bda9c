/*
 * Checks forecast structures against their level, their discipline relations, the subject-MEF
 * relations they are attached to and the duration taken from these. Tester finds the mismatch,
 * Reparer mends it through the services. The discipline and duration checks keep lists in fields
 * between the two calls, so their Reparer must follow a Tester on the same structure; the
 * attachment check reads everything again. Link rows and the subject-MEF relations they lead to
 * have separate numbers, and the code handles both kinds.
 */
#include "verify/tables/VerificateurDor_StructurePRV.h"

#include "school/services/timetable/ServiceRelationDisciplineStructurePRV.interface.h"
#include "school/services/timetable/ServiceRelationStructureMatiereMEF.interface.h"
#include "school/tables/teaching/TableDor_MEF.h"
#include "school/tables/teaching/TableDor_Ponderation.h"
#include "school/tables/timetable/Requetes_Previsionnels.h"
#include "school/tables/timetable/TableDor_RelationDisciplineStructurePRV.h"
#include "school/tables/timetable/TableDor_RelationStructureMatiereMEF.h"
#include "school/tables/timetable/TableDor_StructurePRV.h"

namespace qv {

namespace {

// The value the structures' service reads as the structure's own subject.
constexpr Cardinal cSousMatiereDeStructure = 0xFFFFFFF0;

// The base is not needed for a constant; the parameter is there to match the signature ParDefaut
// takes, as used by the weighting below.
Cardinal SousMatiereDeStructurePRV(TBaseXiDor&) { return cSousMatiereDeStructure; }
// The default weighting is looked up in the base being verified, and is 0 when that base has no
// weightings' table.
Cardinal PonderationDeStructurePRV(TBaseXiDor& ABase) {
  const auto* T = ABase.ChercherTable<TXiPonderation>();
  return T ? T->NumeroPonderationPrincipale() : 0;
}

// Picks the one establishment duration that a structure of this genre must carry: gdpDedoublee
// reads the split duration, gdpReduite the reduced one, and every other genre falls back to the
// whole-class one.
TypeDuree DureeEtablissementDeGenre(const TypeRelationMatiereMEF& ARelation, TypeGenreDureePrev AGenre) {
  switch (AGenre) {
    case gdpDedoublee: return ARelation.DureeDedoubleeEtablissement;
    case gdpReduite: return ARelation.DureeReduiteEtablissement;
    default: return ARelation.DureeClasseEtablissement;
  }
}

}  // namespace

// Of the five references only the subject is vital to the row. Level and discipline can be
// cleared, and the sub-subject and weighting take a computed default.
std::span<const TCorrecteurReferenceDeclare> TVerificateurStructurePRV_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Efface(u"NumeroNiveau"),
      Supprime(u"NumeroMatiere"),
      ParDefaut(u"NumeroSousMatiere", &SousMatiereDeStructurePRV),
      Efface(u"NumeroDiscipline"),
      ParDefaut(u"NumeroPonderation", &PonderationDeStructurePRV),
  };
  return cCorrecteurs;
}

void TVerificateurStructurePRV::AjouterVerificateurs() {
  // The inherited registration must be called, since this override replaces it; the four checks
  // are then added to it.
  TVerificateurStructurePRV_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurCoherenceNiveauDeStructurePRV>());
  AjouterVerificationArticle(std::make_unique<TVerificateurCoherenceRelationsDisciplineDeStructurePRV>());
  AjouterVerificationArticle(std::make_unique<TVerificateurRelationsStructureMatiereMEFDeStrcuturePrevisionnelle>());
  AjouterVerificationArticle(std::make_unique<TVerificateurCoherenceDureeDeStructurePRV>());
}

// Runs the duration check alone with its corrections, adding its report to AErreurMere; the list's
// ownership passes to the call, and a null base makes it a no-op.
void TVerificateurStructurePRV::VerifierCoherenceDureeDesStructuresPRV(TBaseXiDor* ABaseXi, TRef<IErreur>& AErreurMere) {
  if (!ABaseXi) return;
  std::vector<std::unique_ptr<TVerificationUnitaire>> V;
  V.push_back(std::make_unique<TVerificateurCoherenceDureeDeStructurePRV>());
  TVerificateurTable::CorrigerUnitaire<TVerificateurStructurePRV>(ABaseXi, ABaseXi->Table<TXiStructurePRV>(), AErreurMere,
                                                                  std::move(V));
}

void TVerificateurCoherenceNiveauDeStructurePRV::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                        TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TBaseXiDor* Base = GetBaseXiDor();
  const auto* Requetes = Base ? Base->Requetes<TRequetesPrevisionnels>() : nullptr;
  // The coherence rule itself belongs to the forecast queries; a number with no row is passed over
  // without error.
  if (Requetes && XiObj()->ArticleExiste(ANumero) && !Requetes->NiveauDeStructureCoherent(ANumero))
    AErreur = NouvelleErreur(u"Cohérence niveau incorrecte  pour la StructurePRV numéro " + IntToStr(ANumero));
}

void TVerificateurCoherenceRelationsDisciplineDeStructurePRV::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                                     TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  // Emptied before any return, so that lists of another structure are not left for Reparer.
  FListeRelationsParGenre.clear();
  TBaseXiDor* Base = GetBaseXiDor();
  TypeStructurePRV S{};
  if (!Base || !XiObj()->LireArticle(ANumero, &S)) return;
  const TXiRelationDisciplineStructurePRV& Relations = *Base->Table<TXiRelationDisciplineStructurePRV>();
  String Texte;
  // Both genres are read even when the first is wrong, because Reparer goes through the two lists.
  // With NombreClasses at 3 and two class relations found, one line of text is added; a group
  // mismatch adds a second.
  for (const TypeGenreStructure G : {GS_Classe, GS_Groupe}) {
    // By index: the table's index runs structure, genre, index.
    FListeRelationsParGenre[G] = Relations.DisciplinesDeStructureDeGenre(ANumero, G);
    const Cardinal Attendu = G == GS_Classe ? S.NombreClasses : S.NombreGroupes;
    if (FListeRelationsParGenre[G].size() == Attendu) continue;
    if (!Texte.empty()) Texte += u"\r\n";
    Texte += u"Le nombre de Relations DisciplineStructurePRV n'est pas cohérent pour la StructurePRV numéro " + IntToStr(ANumero);
  }
  if (!Texte.empty()) AErreur = NouvelleErreur(Texte);
}

String TVerificateurCoherenceRelationsDisciplineDeStructurePRV::Reparer(Cardinal ANumero, TOptionsVerificationArticle&) {
  TBaseXiDor* Base = GetBaseXiDor();
  TypeStructurePRV S{};
  if (!Base || !XiObj()->LireArticle(ANumero, &S)) return {};
  // These are the numbers of the subject-MEF relations themselves, not of the link rows, which is
  // why the first can be read directly from TXiRelationMatiereMEF.
  const TCardinalDynArray Liees = Base->Table<TXiRelationStructureMatiereMEF>()->RelationsDeStructure(ANumero);
  TypeRelationMatiereMEF Premiere{};
  // The first attached relation supplies the discipline for the rows to create. With none attached
  // or readable nothing is created, but surplus rows are still deleted.
  const bool AvecRelation = !Liees.empty() && Base->Table<TXiRelationMatiereMEF>()->LireArticle(Liees[0], Premiere);
  for (const TypeGenreStructure G : {GS_Classe, GS_Groupe}) {
    const TCardinalDynArray& Liste = FListeRelationsParGenre[G];
    const Cardinal Attendu = G == GS_Classe ? S.NombreClasses : S.NombreGroupes;
    const Cardinal Nombre = static_cast<Cardinal>(Liste.size());
    if (Attendu > Nombre && AvecRelation) {
      // Indexes start at 1 and new ones follow the existing count: with 2 relations and 4
      // expected, indexes 3 and 4 are created.
      for (Cardinal Indice = Nombre + 1; Indice <= Attendu; ++Indice) {
        CreationPrevisionnelle<TXiRelationDisciplineStructurePRV>(
            Base, &GetServiceRelationDisciplineStructurePRV, [&](IServiceRelationDisciplineStructurePRV& R, Cardinal& ACree) {
              R.Creer(ANumero, Indice, Premiere.NumeroDiscipline, G, ACree);
            });
      }
    } else if (Attendu < Nombre) {
      // The list is in index order, so the surplus is cut from its end: with 4 relations and 3
      // expected, only Liste[3], the fourth, is deleted.
      for (Cardinal P = Attendu; P < Nombre; ++P)
        AppelGarde(&GetServiceRelationDisciplineStructurePRV,
                   [&](IServiceRelationDisciplineStructurePRV& R) { R.Supprimer(Liste[P]); });
    }
  }
  return {};
}

void TVerificateurRelationsStructureMatiereMEFDeStrcuturePrevisionnelle::Tester(Cardinal ANumero,
                                                                                TOptionsVerificationArticle&,
                                                                                TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  TBaseXiDor* Base = GetBaseXiDor();
  // The existence test comes first so that a number with no row is not taken for a structure
  // without attachments.
  if (Base && XiObj()->ArticleExiste(ANumero) && Base->Table<TXiRelationStructureMatiereMEF>()->NumerosDeStructure(ANumero).empty())
    AErreur = NouvelleErreur(u"Aucune RelationMatiereMEF n'est attachée à la structure prévisionnelle numéro " +
                             IntToStr(ANumero));
}

String TVerificateurRelationsStructureMatiereMEFDeStrcuturePrevisionnelle::Reparer(Cardinal ANumero,
                                                                                   TOptionsVerificationArticle&) {
  TBaseXiDor* Base = GetBaseXiDor();
  TypeStructurePRV S{};
  if (Base && XiObj()->LireArticle(ANumero, &S)) {
    const TXiMEF& MEFs = *Base->Table<TXiMEF>();
    const TXiRelationMatiereMEF& Relations = *Base->Table<TXiRelationMatiereMEF>();
    // The search goes from the structure's level to its MEFs, then to each MEF's relations, and
    // attaches every relation that passes the filters, not just the first.
    for (const Cardinal Mef : MEFs.NumerosMEFDeNiveau(S.NumeroNiveau)) {
      TypeMEF M{};
      // A MEF without level is refused even if the lookup returns it, so a structure whose own
      // level is 0 is not matched on that shared zero.
      if (!MEFs.LireArticle(Mef, M) || M.NumeroNiveau == 0) continue;
      for (const Cardinal N : Relations.NumerosDeMEF(Mef)) {
        TypeRelationMatiereMEF R{};
        // To be attached, a relation must share the structure's subject and election mode, be
        // active and have no daughter relation.
        if (!Relations.LireArticle(N, R) || R.NumeroMatiere != S.NumeroMatiere || R.ModaliteDElection != S.Modalite ||
            R.Desactivee || RelationMatiereMEFAFille(Relations, N))
          continue;
        // At least one of the three durations must be filled: zero for all is skipped, while one
        // hour in the split duration alone is enough.
        if (!(R.DureeClasseEtablissement + R.DureeDedoubleeEtablissement + R.DureeReduiteEtablissement > TypeDuree{}))
          continue;
        CreationPrevisionnelle<TXiRelationStructureMatiereMEF>(
            Base, &GetServiceRelationStructureMatiereMEF,
            [&](IServiceRelationStructureMatiereMEF& L, Cardinal& ACree) { L.Creer(ANumero, N, ACree); });
      }
    }
  }
  return u"Création relation pour la StructurePRV numéro " + IntToStr(ANumero);
}

void TVerificateurCoherenceDureeDeStructurePRV::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                       TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  // Cleared before the row is read, so a test that returns early leaves Reparer nothing to detach.
  FRelationsStructuresMatiereMef.clear();
  TBaseXiDor* Base = GetBaseXiDor();
  TypeStructurePRV S{};
  if (!Base || !XiObj()->LireArticle(ANumero, &S)) return;
  const TXiRelationStructureMatiereMEF& Liens = *Base->Table<TXiRelationStructureMatiereMEF>();
  const TXiRelationMatiereMEF& Relations = *Base->Table<TXiRelationMatiereMEF>();
  for (const Cardinal L : Liens.NumerosDeStructure(ANumero)) {
    TypeRelationStructureMatiereMEF Lien{};
    TypeRelationMatiereMEF R{};
    // A link that cannot be read, or whose relation cannot, offers no duration to compare and is
    // left out of the list.
    if (!Liens.LireArticle(L, Lien) || !Relations.LireArticle(Lien.NumeroRelationMatiereMEF, R)) continue;
    // The link's number L is stored, not the relation's, because it is what Reparer hands over for
    // detaching. A split structure with a DureeMEF of two hours, attached to a relation whose
    // split duration is one hour, has that link listed.
    if (!(S.DureeMEF == DureeEtablissementDeGenre(R, S.GenreDuree))) FRelationsStructuresMatiereMef.push_back(L);
  }
  if (!FRelationsStructuresMatiereMef.empty())
    AErreur = NouvelleErreur(u"DureeMEF incohérente avec MatiereMef pour la structurePRV " + IntToStr(ANumero));
}

String TVerificateurCoherenceDureeDeStructurePRV::Reparer(Cardinal ANumero, TOptionsVerificationArticle&) {
  // The mismatched links are detached in one array call, with the option chosen by
  // AppelGardeTableau; the structure's DureeMEF is not rewritten here, and links that agree with
  // it are not in the list.
  AppelGardeTableau(&GetServiceRelationStructureMatiereMEF, FRelationsStructuresMatiereMef,
                    [](IServiceRelationStructureMatiereMEF& S, const TCardinalDynArray& A, TypeOptionOperationTableau O) {
                      return S.DetacherStructuresTableau(A, O);
                    });
  return u"Detachement/Suppression de la StructurePRV " + IntToStr(ANumero);
}

QV_VERIFICATEUR_TABLE(TVerificateurStructurePRV, TXiStructurePRV)

}  // namespace qv
