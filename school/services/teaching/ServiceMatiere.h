// The subjects' service over the school base's subjects: a new subject takes its meta-subject
// (subject family) from its label through the subject dictionary, and its default written and
// oral sub-subjects; a changed group size or discipline reaches the subject/MEF links that
// followed the subject; a change of meta-subject moves the level links, history records and
// students' links; a deletion walks every table that names the subject, in one transaction.
#pragma once

#include "school/services/teaching/ServiceMatiere.interface.h"
#include "school/services/core/ServicesBaseScolaire.h"
#include "school/services/teaching/DictionnaireMatieres.h"

namespace qv {

class TXiMatiere;

class TServiceMatiere : public TServiceTableScolaire<IServiceMatiere, TXiMatiere> {
  QV_CLASSE(TServiceMatiere)
 public:
  // Registers itself in the list (mask 10) with its conversions; its dictionary reads the
  // reference file beside the program.
  TServiceMatiere(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase);
  // The same with the dictionary's reference file at that path.
  TServiceMatiere(TListeProxiesServicesInvocables* AListeProxies, TBaseXi* ABase, const String& ACheminDictionnaire);

  // A subject without meta-subject (and not empty) takes the one its label suggests, found
  // ignoring case and accents or made, and the living-language flag of that meta-subject.
  void CreerSurModele(const TypeMatiere& AMatiere, Boolean AAvecInitContraintes, Cardinal& ANumeroCree) override;
  // Then, unless the subject is empty: the sub-subjects "Écrit" and "Oral" when asked, and its
  // meta-subject taking the colour given (no exam's students are linked to it here).
  void Creer(const String& ALibelle, const String& ACode, Cardinal ANumeroMetaMatiere, Integer ACouleur,
             Boolean AAvecSousMatieresParDefaut, Boolean AAvecInitContraintes, Cardinal& ANumeroCree) override;
  void ModifierCode(Cardinal ANumeroMatiere, const String& ACode) override;
  // The meta-subject stays as it is.
  void ModifierLibelle(Cardinal ANumeroMatiere, const String& ALibelle) override;
  void ModifierCodeEtLibelle(Cardinal ANumeroMatiere, const String& ACode, const String& ALibelle) override;
  void ModifierLibelleLong(Cardinal ANumeroMatiere, const String& ALibelleLong) override;
  void ModifierCouleur(Cardinal ANumeroMatiere, Integer ACouleurMatiere) override;
  TRef<IResultat> ModifierCouleurTableau(const TCardinalDynArray& ATableauMatieres, Integer ACouleurMatiere,
                                         TypeOptionOperationTableau AOption) override;
  // The subject/MEF links that had the subject's former group size take the new one.
  void ModifierEffectifParGroupe(Cardinal ANumeroMatiere, Cardinal AEffectifParGroupe) override;
  TRef<IResultat> ModifierEffectifParGroupeTableau(const TCardinalDynArray& ATableauMatieres,
                                                   Cardinal AEffectifParGroupe,
                                                   TypeOptionOperationTableau AOption) override;
  // The subject/MEF links and the forecast structures' discipline links that had the former
  // discipline take the new one.
  void ModifierDiscipline(Cardinal ANumeroMatiere, Cardinal ANumeroDiscipline) override;
  TRef<IResultat> ModifierDisciplineTableau(const TCardinalDynArray& ATableauMatieres, Cardinal ANumeroDiscipline,
                                            TypeOptionOperationTableau AOption) override;
  // A living language stays one; the levels the subject is taught at leave the former
  // meta-subject (unless another of its subjects is taught there) and join the new one.
  void ModifierMetaMatiere(Cardinal ANumeroMatiere, Cardinal ANumeroMetaMatiere) override;
  TRef<IResultat> ModifierMetaMatiereTableau(const TCardinalDynArray& ATableauMatieres, Cardinal ANumeroMetaMatiere,
                                             TypeOptionOperationTableau AOption) override;
  // The meta-subject of exactly the label the dictionary suggests (made when missing) takes the
  // colour and the subject; the meta-subjects left unused are then deleted.
  void AffecterMetaMatiereParDefaut(Cardinal ANumeroMatiere, Integer ACouleurAAffecter) override;
  void ModifierEstSpecialite(Cardinal ANumeroMatiere, Boolean AEstSpecialite) override;
  TRef<IResultat> ModifierEstSpecialiteTableau(const TCardinalDynArray& ATableauMatieres, Boolean AEstSpecialite,
                                               TypeOptionOperationTableau AOption) override;
  void ModifierEstLVE(Cardinal ANumeroMatiere, Boolean AEstLVE) override;
  TRef<IResultat> ModifierEstLVETableau(const TCardinalDynArray& ATableauMatieres, Boolean AEstLVE,
                                        TypeOptionOperationTableau AOption) override;
  // In one transaction, what names the subject, through each table's service, then the subject.
  void Supprimer(Cardinal ANumeroMatiere) override;
  TRef<IResultat> SupprimerTableau(const TCardinalDynArray& ATableauMatieres,
                                   TypeOptionOperationTableau AOption) override;
  // Every subject, the empty one included (refused like any other element).
  TRef<IResultat> SupprimerToutes(TypeOptionOperationTableau AOption) override;

 private:
  // The meta-subject label the dictionary gives for the label, else the label itself.
  String LibelleMetaMatiere(const String& ALibelle);
  // The levels at which the subjects are taught (their subject services' class or group level),
  // ascending, without 0.
  TCardinalDynArray NiveauxDeMatieres(const TCardinalDynArray& AMatieres) const;
  // The level of one teaching service: its class's, else its group's; 0 when none.
  Cardinal NiveauDeService(Cardinal ANumeroService) const;
  // At each of ANiveaux, the teacher/meta-subject links of each meta-subject of AMetaMatieres
  // (0 skipped) that no teaching service of that teacher, meta-subject and level justifies any
  // longer are deleted; a deletion refused leaves its link, journalled.
  void NettoyerRelationsProfMetaMatiere(const TCardinalDynArray& ANiveaux, const TCardinalDynArray& AMetaMatieres);
  TRef<IResultat> ModifierTableau(const TCardinalDynArray& ATableau, TypeOptionOperationTableau AOption,
                                  const std::function<void(Cardinal)>& AModifier);

  TDictionnaireMatieres FDictionnaireMatieres;
};

// What a subject's change of meta-subject asks of the helpers of the school base above the
// services: the teachers' statistics links of its services summed again (the subject, the former
// and the new meta-subject), with the changed base current. Installed once at start-up; nothing
// while none is.
using TRecalculRelationsProfMetaMatiere = void (*)(Cardinal ANumeroMatiere, Cardinal AAncienneMetaMatiere,
                                                   Cardinal ANouvelleMetaMatiere);
void DefinirRecalculRelationsProfMetaMatiere(TRecalculRelationsProfMetaMatiere ARecalcul);

}  // namespace qv
