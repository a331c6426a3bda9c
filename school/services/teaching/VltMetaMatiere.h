// The load-time clean-ups of the meta-subjects and of the published meals' foods, run once by the
// corrections after a base is loaded (each change through a service or in a base transaction, so
// that it becomes an ordinary modification command):
//   - a base older than 10.0.0.8 loses its meal-food relations without meal or food, each deletion
//     journalled after a copy of the file as read (ECC_ParcoursTableProduit);
//   - a base from an older version whose meta-subjects' orders repeat (or start at 0) gets them
//     renumbered 1, 2, ... in the order of their labels, and a base older than 11.0.1.0 gets the
//     built-in long labels of "NIVEAU A2 EN LANGUE REGIONALE" and "PREVENTION SANTE ENVIRONNEMENT"
//     written again (ECC_MetaMatieres);
//   - a base from an older version loses its establishment-LV1 relations without LV1
//     (ECC_TablesProduitSuite), its orientation-establishment relations without establishment
//     (ECC_TablesProduitTroisieme) and its speciality-option relations without speciality or
//     option (ECC_TablesProduitQuatrieme), each deletion journalled after a copy of the file as
//     read.
#pragma once

#include "core/base/Types.h"
#include "core/objets/Version.h"
#include "school/tables/teaching/TableDor_MetaMatiere.enregistrement.h"
#include "store/NetBase.h"

namespace qv {

// Questions about the meta-subjects of a base; each answers 0 or false without base or table.
class TMetaMatiere {
 public:
  // The meta-subject of that label in the base of number A_iBase (in the current base), labels
  // compared ignoring case and accents; 0 when none.
  static Cardinal GetArticleNumero(Integer A_iBase, const String& ALibelle);
  static Cardinal GetArticleNumero(const String& ALibelle);
  // A subject belongs to the meta-subject.
  static bool EstAffecteeAAuMoinsUneMatiere(Cardinal ANumeroMetaMatiere);
  // Its label, trimmed, is "NIVEAU A2 EN LANGUE REGIONALE" ignoring case and accents.
  static bool EstNiveauA2LangueRegionale(Cardinal ANumero);
  // Its label is exactly (case included) "LV1", "LV2", "LATIN", "GREC", "LANGUE REGIONALE" or
  // "DECOUV. PROFESSION. 3H"; false for a missing meta-subject.
  static bool EstImposePourAfficherSesMatieresDEquivalence(Cardinal ANumero);
  // "ARTS PLASTIQUES", "HIST-GEO-ED.CIVIQUE" and "HISTOIRE-GEOGRAPHIE", in that order, a missing
  // one given as 0: always three items.
  static void ListeHistoireDesArts(TCardinalDynArray& AListe);
};

// The meta-subjects' service in the current base; false when it is missing, raises or answers an
// error (0 created).
bool CreerMetaMatiere(const String& ALibelle, const String& ALibelleLong, Cardinal ANumeroPilierDeCompetence,
                      Cardinal& ANumeroCree);
bool ModifierMetaMatiere(Cardinal ANumeroMetaMatiere, const TypeMetaMatiere& AMetaMatiere, bool AForcerModification);
bool ModifierPilierDeCompetenceDeMetaMatiere(Cardinal ANumeroMetaMatiere, Cardinal ANumeroPilierDeCompetence);

// The food added to the published meal through the meal-food relations' service, the relation
// made the current article of its table: whether both went through.
bool AjouterAlimentAuRepas(Cardinal ANumeroInternetAliment, Cardinal ANumeroInternetRepas);
// The relations' services in the current base: the relation of that number, or the table's current
// one, deleted; false when the service is missing or raises (or there is no current relation).
bool SupprimerRelationRepasAliment(Cardinal ANumero);
bool SupprimerRelationRepasAlimentCourante();
bool SupprimerRelationEtablissementLV1(Cardinal ANumero);
bool SupprimerRelationEtablissementLV1Courante();
bool SupprimerRelationOrientationEtablissement(Cardinal ANumero);
bool SupprimerRelationSpecialiteOption(Cardinal ANumero);
bool SupprimerRelationSpecialiteOptionCourante();
// Below 10.0.0.8, the relations whose meal or food is 0, in ident order, deleted: the number
// deleted (none when the copy of ANetBase's file as read cannot be made).
Integer NettoyerRelationsRepasAliment(const TypeVersion& AVersion, TNetBase* ANetBase);

// Walking the (Ordre, Libelle) index from the first meta-subject: two equal orders in a row, the
// first compared with 0 (so also a lowest order of 0).
bool OrdresMetaMatieresARenumeroter();
// For a base from an older version (ADepuisVersionAncienne) whose orders need it: each
// meta-subject's order made its rank (from 1) among the labels, in one base transaction; then,
// when AVersion is below 11.0.1.0, the two built-in long labels written again through the
// service, forced. The number changed.
Integer TraitementMetaMatieresApresChargement(bool ADepuisVersionAncienne,
                                              const TypeVersion& AVersion = CreerVersion({11, 0, 1, 0}));

// For a base from an older version, the relations whose named side is 0 deleted in number order
// (a failed deletion skipped), each journalled after the copy of ANetBase's file as read (none
// deleted without it): the number deleted.
Integer NettoyerRelationsEtablissementLV1(bool ADepuisVersionAncienne, TNetBase* ANetBase);
Integer NettoyerRelationsOrientationEtablissement(bool ADepuisVersionAncienne, TNetBase* ANetBase);
Integer NettoyerRelationsSpecialiteOption(bool ADepuisVersionAncienne, TNetBase* ANetBase);

// Installs them as the works of their correction steps.
void InstallerTraitementsApresChargementMetaMatieres();

}  // namespace qv
