/*
 * Verifies class parts: lost references first, then the class, the partition and the generation
 * values, and last the links between parts of one class. The two link checks work in pairs of
 * calls: Tester stores the badly linked parts in member sets, and Reparer acts on those sets for
 * the same part. Links are read from the relations table but written through the relations
 * service. The checks share the deletion declared at the top, which their base class receives on
 * construction.
 */
#include "verify/tables/VerificateurDor_PartieDeClasse.h"

#include "school/services/teaching/ServicePartieDeClasse.interface.h"
#include "school/services/teaching/ServiceRelationPartiesDeClasse.interface.h"
#include "school/tables/core/Requetes_EleveVlt.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/teaching/TableDor_Partition.h"
#include "school/tables/parameters/ParametresDor_Annee.h"
#include "school/tables/parameters/ParametresDor_Configuration.h"
#include "school/tables/teaching/TableDor_RelationPartiesDeClasse.h"
#include "verify/tables/CorrecteursServices.h"

namespace qv {

// Holds the two report texts, for success and for failure, and the call that deletes a part
// through its service. The lambda passes on AppelGarde's result, which tells the two cases apart.
const TSuppressionParService cSuppressionPartieDeClasse{
    u"Suppression de la PartieDeClasse", u"Suppression impossible pour la PartieDeClasse", [](Cardinal N) {
      return AppelGarde(&GetServicePartieDeClasse, [&](IServicePartieDeClasse& S) { S.Supprimer(N, true); });
    }};

namespace {

// The generation value and its kind set to 0 and written through the table's own modification.
class TCorrecteurValeurGenerationDePartieDeClasse : public TCorrecteurArticle {
 public:
  using TCorrecteurArticle::TCorrecteurArticle;
  // A missing record is thrown as an exception so that it ends like a refused write: Fait stays
  // false and the report says so. Fait is set only after Modifier has returned. Value and kind are
  // reset together, because 0 is a valid value only with GAPAucun or GAPAutre.
  void Corriger(Cardinal ANumeroArticle, TRef<IErreur>& AErreur) override {
    bool Fait = false;
    try {
      TypePartieDeClasse P{};
      if (!FXi->LireArticle(ANumeroArticle, &P)) throw Exception(u"Article inexistant");
      P.ValeurGeneration = 0;
      P.GenerationAutomatique = GAPAucun;
      FXi->Modifier(ANumeroArticle, &P);
      Fait = true;
    } catch (const Exception&) {
    }
    AErreur = RapportCorrecteurService(Fait, FXi, ANumeroArticle);
  }
};

// Starts from an emptied record and ignores the result of the read, so callers get no sign of a
// part that couldn't be read.
TypePartieDeClasse LirePartieDeClasse(const TXiClientServeur_* AXi, Cardinal ANumero) {
  TypePartieDeClasse P{};
  AXi->LireArticle(ANumero, &P);
  return P;
}

// True only when the part has a partition, that partition can be read and its Gaev flag is set. A
// base without partitions gives false.
bool EstPartieDeClasseGAEV(TBaseXiDor& ABase, const TypePartieDeClasse& AP) {
  const TXiPartition* Partitions = ABase.ChercherTable<TXiPartition>();
  TypePartition P{};
  return Partitions && AP.NumeroPartition != 0 && Partitions->LireArticle(AP.NumeroPartition, P) && P.Gaev;
}

// The link (A, B), read; 0 when there is none.
Cardinal LienParties(TBaseXiDor& ABase, Cardinal A, Cardinal B, TypeRelationPartiesDeClasse& ALien) {
  // A missing table, a missing link and an unreadable link all give 0. ALien may be used only when
  // the result is not 0.
  const TXiRelationPartiesDeClasse* Liens = ABase.ChercherTable<TXiRelationPartiesDeClasse>();
  const Cardinal N = Liens ? Liens->GetNumeroRelationParties(A, B) : 0;
  if (N == 0 || !Liens->LireArticle(N, ALien)) return 0;
  return N;
}

bool LierParties(Cardinal A, Cardinal B, bool ACreationManuelle) {
  return AppelGarde(&GetServiceRelationPartiesDeClasse,
                    [&](IServiceRelationPartiesDeClasse& S) { S.LierLesParties(A, B, true, ACreationManuelle); });
}

// Gives the manual mark of the existing link, so that a repair can pass it on instead of losing
// it; false when the two parts have no link.
bool CreationManuelleDuLienParties(TBaseXiDor& ABase, Cardinal A, Cardinal B) {
  TypeRelationPartiesDeClasse L{};
  return LienParties(ABase, A, B, L) != 0 && L.CreationManuelle;
}

}  // namespace

// The generation value has its own corrector because clearing it alone would not do: a part with
// GAPMatiere whose subject is gone would keep that kind with value 0, which the generation check
// refuses.
std::span<const TCorrecteurReferenceDeclare> TVerificateurPartieDeClasse_Base::CorrecteursReferences() const {
  static constexpr TCorrecteurReferenceDeclare cCorrecteurs[] = {
      Supprime(u"NumeroClasse"),
      Supprime(u"NumeroPartition"),
      Efface(u"NumeroDivisionGEP"),
      Propre(u"ValeurGeneration", &CreerCorrecteur<TCorrecteurValeurGenerationDePartieDeClasse>),
  };
  return cCorrecteurs;
}

// Runs the common-student check alone on the table. APartiesConcernees may be null; otherwise the
// number of each part found badly linked is appended to it, so it must outlive the call. Nothing
// happens when the base or the table is missing.
void TVerificateurPartieDeClasse::VerifierLiensSiEleveCommunEntreParties(TBaseXi* ABaseXi, TRef<IErreur>& AErreurMere,
                                                                         TCardinalDynArray* APartiesConcernees) {
  TXiClientServeur_* Table = ABaseXi ? ABaseXi->ChercherTable<TXiPartieDeClasse>() : nullptr;
  if (!Table) return;
  auto Verification = std::make_unique<TVerificateurLiensSiEleveCommunDePartieDeClasse>();
  // Set before the check is moved into the list, since the local pointer is empty afterwards.
  Verification->TableauPartiesConcernees = APartiesConcernees;
  std::vector<std::unique_ptr<TVerificationUnitaire>> Verifications;
  Verifications.push_back(std::move(Verification));
  TVerificateurTable::CorrigerUnitaire<TVerificateurPartieDeClasse>(ABaseXi, Table, AErreurMere, std::move(Verifications));
}

// The class and partition checks are added before the link checks, which find the other parts
// through NumeroClasse and would compare a part with the wrong class if it weren't settled first.
void TVerificateurPartieDeClasse::AjouterVerificateurs() {
  TVerificateurPartieDeClasse_Base::AjouterVerificateurs();
  AjouterVerificationArticle(std::make_unique<TVerificateurClasseParDefautDePartieDeClasse>());
  AjouterVerificationArticle(std::make_unique<TVerificateurClasseDePartitionDePartieDeClasse>());
  AjouterVerificationArticle(std::make_unique<TVerificateurGenerationAutomatiqueDePartieDeClasse>());
  AjouterVerificationArticle(std::make_unique<TVerificateurLiensSiEleveCommunDePartieDeClasse>());
  AjouterVerificationArticle(std::make_unique<TVerificateurLiensPartiesDeClasseGAEV>());
}

// ---------------------------------------------------------------------------------------------

void TVerificateurClasseParDefautDePartieDeClasse::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                          TRef<IErreur>& AErreur) {
  // The default class may hold a part without a name; a named part there is reported.
  AErreur = nullptr;
  TBaseXiDor* Base = GetBaseXiDor();
  const TXiClasse* Classes = Base ? Base->ChercherTable<TXiClasse>() : nullptr;
  const TypePartieDeClasse P = LirePartieDeClasse(XiObj(), ANumero);
  if (Classes && P.NumeroClasse == Classes->NumeroClasseVide() && !P.Nom.empty())
    AErreur = NouvelleErreur(u"NumeroClasse incorrect pour la PartieDeClasse numéro " + IntToStr(ANumero));
}

// A part without partition has nothing to compare. A partition that can't be read counts as one of
// class 0, so a part with a real class is reported. For example, a part of class 12 in a partition
// of class 14 is reported.
void TVerificateurClasseDePartitionDePartieDeClasse::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                            TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  const TypePartieDeClasse P = LirePartieDeClasse(XiObj(), ANumero);
  if (P.NumeroPartition == 0) return;
  TBaseXiDor* Base = GetBaseXiDor();
  const TXiPartition* Partitions = Base ? Base->ChercherTable<TXiPartition>() : nullptr;
  TypePartition Partition{};
  if (!Partitions || !Partitions->LireArticle(P.NumeroPartition, Partition)) Partition.NumeroClasse = 0;
  if (Partition.NumeroClasse != P.NumeroClasse)
    AErreur = NouvelleErreur(u"NumeroPartition incorrect pour la PartieDeClasse numéro " + IntToStr(ANumero));
}

// The partition decides: in the case of class 12 against 14, the part takes 14. When the partition
// can't be read the class becomes 0, which the test then accepts as equal.
void TVerificateurClasseDePartitionDePartieDeClasse::CorrigerArticle(void* AArticle) {
  auto& P = *static_cast<TypePartieDeClasse*>(AArticle);
  TBaseXiDor* Base = GetBaseXiDor();
  const TXiPartition* Partitions = Base ? Base->ChercherTable<TXiPartition>() : nullptr;
  TypePartition Partition{};
  P.NumeroClasse = Partitions && Partitions->LireArticle(P.NumeroPartition, Partition) ? Partition.NumeroClasse : 0;
}

// What ValeurGeneration may hold depends on the kind: 0 for none or other, the number of an
// existing subject for GAPMatiere, 1 or 2 for the kinds that split a class in two. A
// GAPFillesGarcons part with value 3 is therefore reported, and so is any kind not listed.
void TVerificateurGenerationAutomatiqueDePartieDeClasse::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                                TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  const TypePartieDeClasse P = LirePartieDeClasse(XiObj(), ANumero);
  TBaseXiDor* Base = GetBaseXiDor();
  bool Valide;
  switch (P.GenerationAutomatique) {
    case GAPAucun:
    case GAPAutre: Valide = P.ValeurGeneration == 0; break;
    case GAPMatiere: {
      const TXiMatiere* Matieres = Base ? Base->ChercherTable<TXiMatiere>() : nullptr;
      // Without a subjects table the number can't be confirmed, and the part is reported.
      Valide = Matieres && Matieres->ArticleExiste(P.ValeurGeneration);
      break;
    }
    case GAPDedoublement:
    case GAPUnTiersDeuxTiers:
    case GAPFillesGarcons: Valide = P.ValeurGeneration == 1 || P.ValeurGeneration == 2; break;
    default: Valide = false;
  }
  if (!Valide)
    AErreur = NouvelleErreur(u"GenerationAutomatique incorrect pour la PartieDeClasse numéro " + IntToStr(ANumero));
}

// Falls back to the one pair that is valid without looking anything up; the former kind is not
// kept.
void TVerificateurGenerationAutomatiqueDePartieDeClasse::CorrigerArticle(void* AArticle) {
  auto& P = *static_cast<TypePartieDeClasse*>(AArticle);
  P.GenerationAutomatique = GAPAucun;
  P.ValeurGeneration = 0;
}

// ---------------------------------------------------------------------------------------------

TVerificateurLiensSiEleveCommunDePartieDeClasse::TVerificateurLiensSiEleveCommunDePartieDeClasse()
    : TVerificationArticleDorReparationSinonSuppression(cSuppressionPartieDeClasse) {}

// Looks for other parts of the same class that share a student with this one over the year but
// have no mandatory link to it. It applies only when the configuration manages by students. The
// set is emptied first, before any early return, so that Reparer can't act on the parts found for
// the previous article.
void TVerificateurLiensSiEleveCommunDePartieDeClasse::Tester(Cardinal ANumero, TOptionsVerificationArticle&,
                                                             TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  FPartiesMalLiees.Vider();
  TBaseXiDor* Base = GetBaseXiDor();
  const TParametresConfiguration* Configuration = Base ? Base->Parametres<TParametresConfiguration>() : nullptr;
  const TParametresAnnee* Annee = Base ? Base->Parametres<TParametresAnnee>() : nullptr;
  const auto* Eleves = Base ? dynamic_cast<const TRequetesEleveVlt*>(Base->RequetesEleve()) : nullptr;
  if (!Configuration || !Configuration->GetGestionParEleves() || !Annee || !Eleves) return;
  const TypeEnsembleCardinal S = Eleves->ElevesDeRessourceSurAnnee(PartieDivision, ANumero);
  // Without students there can be none in common, and the other parts need not be read.
  if (S.Count() == 0) return;
  const auto* Parties = static_cast<const TXiPartieDeClasse*>(XiObj());
  const TypePartieDeClasse P = LirePartieDeClasse(XiObj(), ANumero);
  const bool Gaev = EstPartieDeClasseGAEV(*Base, P);
  TCardinalDynArray Autres = Parties->NumerosPartiesDeClasse(P.NumeroClasse);
  // Sorting makes the order of the messages and of the repairs follow the part numbers.
  std::sort(Autres.begin(), Autres.end());
  for (Cardinal Q : Autres) {
    if (Q == ANumero) continue;
    // Parts of one GAEV partition must not be linked, as the GAEV check below removes such links.
    // Without this line the two checks would undo each other's repairs.
    if (Gaev && P.NumeroPartition != 0 && LirePartieDeClasse(XiObj(), Q).NumeroPartition == P.NumeroPartition) continue;
    for (Cardinal E :
         Eleves->ElevesDeRessource(PartieDivision, Q, 2, Annee->GetPremiereDate(), Annee->GetDerniereDate()).GetTableau()) {
      // One shared student is enough. With students 4 and 9 here and 7 and 9 in Q, 7 is passed
      // over and 9 leads to the link test; if the link is missing or optional, Q is noted once and
      // the loop stops.
      if (!S.Contient(E)) continue;
      TypeRelationPartiesDeClasse L{};
      if (LienParties(*Base, ANumero, Q, L) == 0 || !L.Obligatoire) {
        FPartiesMalLiees.Ajouter(Q);
        break;
      }
    }
  }
  if (FPartiesMalLiees.Count() == 0) return;
  String Texte;
  // One line for each pair, joined into a single report for the part.
  for (Cardinal Q : FPartiesMalLiees.GetTableau())
    Texte += (Texte.empty() ? u"" : u"\r\n") + Format(u"Les parties %s et %s n'ont pas de lien obligatoire et des élèves en communs",
                                                     {P.Nom, LirePartieDeClasse(XiObj(), Q).Nom});
  AErreur = NouvelleErreur(Texte);
  if (TableauPartiesConcernees) TableauPartiesConcernees->push_back(ANumero);
}

// Relies on the set left by Tester for this same part. Base is used only inside the loop, and a
// set with entries means the test had a base. An existing optional link keeps its manual mark; a
// link created here gets false.
String TVerificateurLiensSiEleveCommunDePartieDeClasse::Reparer(Cardinal ANumero) {
  TBaseXiDor* Base = GetBaseXiDor();
  for (Cardinal Q : FPartiesMalLiees.GetTableau()) LierParties(ANumero, Q, CreationManuelleDuLienParties(*Base, ANumero, Q));
  return u"Correction des liens de parties pour la partie " + LirePartieDeClasse(XiObj(), ANumero).Nom;
}

// ---------------------------------------------------------------------------------------------

TVerificateurLiensPartiesDeClasseGAEV::TVerificateurLiensPartiesDeClasseGAEV()
    : TVerificationArticleDorReparationSinonSuppression(cSuppressionPartieDeClasse) {}

// Sorts the other parts of the class into three faults. In the same partition, any link is one too
// many. In another partition, or none, the link must exist and be mandatory. For a GAEV part of
// partition 3, a linked part of partition 3 is in excess, an unlinked part of partition 5 is
// missing a link, and one linked but optional is noted as such. Parts that are not GAEV are left
// with empty sets and no report.
void TVerificateurLiensPartiesDeClasseGAEV::Tester(Cardinal ANumero, TOptionsVerificationArticle&, TRef<IErreur>& AErreur) {
  AErreur = nullptr;
  FPartiesManqueLien.Vider();
  FPartiesLienPasObliogatoire.Vider();
  FPartiesAvecLiensEnTrop.Vider();
  TBaseXiDor* Base = GetBaseXiDor();
  const TypePartieDeClasse P = LirePartieDeClasse(XiObj(), ANumero);
  if (!Base || !EstPartieDeClasseGAEV(*Base, P)) return;
  const auto* Parties = static_cast<const TXiPartieDeClasse*>(XiObj());
  for (Cardinal Q : Parties->NumerosPartiesDeClasse(P.NumeroClasse)) {
    if (Q == ANumero) continue;
    TypeRelationPartiesDeClasse L{};
    // L is filled only when the link exists, which is why Obligatoire is read only after Lie has
    // been tested.
    const bool Lie = LienParties(*Base, ANumero, Q, L) != 0;
    if (LirePartieDeClasse(XiObj(), Q).NumeroPartition == P.NumeroPartition) {
      if (Lie) FPartiesAvecLiensEnTrop.Ajouter(Q);
    } else if (!Lie) {
      FPartiesManqueLien.Ajouter(Q);
    } else if (!L.Obligatoire) {
      FPartiesLienPasObliogatoire.Ajouter(Q);
    }
  }
  String Texte;
  // Appends to the shared Texte, so the three groups form one report and an empty Texte means no
  // fault.
  const auto Lignes = [&](const TypeEnsembleCardinal& AParties, const char16_t* AFormat) {
    for (Cardinal Q : AParties.GetTableau())
      Texte += (Texte.empty() ? u"" : u"\r\n") + Format(AFormat, {P.Nom, LirePartieDeClasse(XiObj(), Q).Nom});
  };
  Lignes(FPartiesAvecLiensEnTrop, u"Les parties %s et %s sont liées alors qu'elles appartiennent à la même partition GAEV.");
  Lignes(FPartiesManqueLien, u"La partie GAEV %s n'est pas liée à la partie %s qui n'apartient pas à la même partition.");
  Lignes(FPartiesLienPasObliogatoire, u"La partie GAEV %s est liée à la partie %s qui n'apartient pas à la même "
                                      u"partition, mais ce lien n'est pas obligatoire.");
  if (!Texte.empty()) AErreur = NouvelleErreur(Texte);
}

// Acts on the three sets of the preceding Tester. New links are marked as not manual, while
// optional ones keep the mark they had.
String TVerificateurLiensPartiesDeClasseGAEV::Reparer(Cardinal ANumero) {
  TBaseXiDor* Base = GetBaseXiDor();
  for (Cardinal Q : FPartiesManqueLien.GetTableau()) LierParties(ANumero, Q, false);
  for (Cardinal Q : FPartiesLienPasObliogatoire.GetTableau()) LierParties(ANumero, Q, CreationManuelleDuLienParties(*Base, ANumero, Q));
  for (Cardinal Q : FPartiesAvecLiensEnTrop.GetTableau()) {
    TypeRelationPartiesDeClasse L{};
    // The test kept only the part's number, so the link's own number is looked up again; when the
    // link is no longer there, nothing is deleted.
    const Cardinal N = LienParties(*Base, ANumero, Q, L);
    if (N != 0)
      AppelGarde(&GetServiceRelationPartiesDeClasse, [&](IServiceRelationPartiesDeClasse& S) { S.Supprimer(N); });
  }
  return u"Correction des liens de parties pour la partie GAEV" + LirePartieDeClasse(XiObj(), ANumero).Nom;
}

QV_VERIFICATEUR_TABLE(TVerificateurPartieDeClasse, TXiPartieDeClasse)

}  // namespace qv
