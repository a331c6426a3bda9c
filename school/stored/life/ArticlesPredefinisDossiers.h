// The built-in articles of the dossiers' reference lists, in the order in which a new base gets
// them: the actors, the places and the subjects (translatable labels), which the older names are
// also compared with (ConversionsDiscipline.h).
#pragma once

#include "core/base/ResourceString.h"
#include "school/tables/life/TableDor_ActeurDossier.enregistrement.h"
#include "school/tables/life/TableDor_LieuDossier.enregistrement.h"
#include "school/tables/life/TableDor_ObjetDossier.enregistrement.h"

namespace qv {

// Constant tables give the built-in actors, places and subjects of dossiers, each row tying an
// origin value to a translatable label. The rows hold references to the label objects, so the
// tables stay constexpr and the text is obtained only when a label is compared. The lookups in
// ConversionsDiscipline.cpp scan a table from the top and return the origin of the first matching
// row. Places are matched within a kind and subjects within a category, so a label has to be
// distinct only inside that group. Two labels are older names that stand in no table, and one
// subject is kept outside its array; the lookups test these separately.
QV_RESOURCESTRING(SActeurDossierLEleve, u"L'élève")
QV_RESOURCESTRING(SActeurDossierUnProfesseur, u"Un professeur")
QV_RESOURCESTRING(SActeurDossierUnAutreEleve, u"Un autre élève")

struct TypeActeurDossierPredefini {
  // The value that OrigineActeurDossierDeNom returns when the label of this row matches.
  // OCAD_Utilisateur must stay out of the table, as it is the answer for no match.
  TypeOrigineCreationActeurDossier Origine;
  // A reference and not a copy: the label object must outlive the table, which holds here because
  // the labels are declared at namespace scope.
  const TResourceString& Nom;
};
// The order counts for a new base, not for the lookup, since the three labels differ. An older "
// un professeur " gives OCAD_Expl_UnProfesseur, because blanks and case are ignored; "Professeur"
// alone matches no row, as whole labels are compared.
inline constexpr TypeActeurDossierPredefini cActeursDossierPredefinis[] = {
    {OCAD_Expl_LEleve, SActeurDossierLEleve},
    {OCAD_Expl_UnProfesseur, SActeurDossierUnProfesseur},
    {OCAD_Expl_UnAutreEleve, SActeurDossierUnAutreEleve}};

QV_RESOURCESTRING(SLieuDossierEtablissement, u"L'établissement")
QV_RESOURCESTRING(SLieuDossierCoursRecreation, u"Cours de récréation")
QV_RESOURCESTRING(SLieuDossierSalleClasse, u"Salle de classe")
QV_RESOURCESTRING(SLieuDossierGymnase, u"Gymnase")
QV_RESOURCESTRING(SLieuDossierSalleRetenue, u"Salle de retenue")
QV_RESOURCESTRING(SLieuDossierMaison, u"Maison")
QV_RESOURCESTRING(SLieuDossierAuCollege, u"Au collège")
QV_RESOURCESTRING(SLieuDossierAuLycee, u"Au lycée")
QV_RESOURCESTRING(SLieuDossierEnEntreprise, u"En entreprise")
// The business place's older name.
QV_RESOURCESTRING(SLieuDossierLEntreprise, u"L'entreprise")

struct TypeLieuDossierPredefini {
  // What an older name is converted to. A new row needs its own value here, or two places could no
  // longer be told apart by origin.
  TypeOrigineCreationLieuDossier Origine;
  // Part of the lookup key: "Gymnase" asked for with LD_Stage matches no row and gives
  // OCLD_Utilisateur, although the label exists under LD_VieScolaire.
  TypeGenreLieuDossier Genre;
  const TResourceString& Nom;
};
// SLieuDossierLEntreprise has no row, so a base filled from this table gets the business place
// once, as "En entreprise". OrigineLieuDossierDeNom maps the older name to that same origin.
inline constexpr TypeLieuDossierPredefini cLieuxDossierPredefinis[] = {
    {OCLD_Expl_VieScolaire_Etablissement, LD_VieScolaire, SLieuDossierEtablissement},
    {OCLD_Expl_VieScolaire_CoursRecreation, LD_VieScolaire, SLieuDossierCoursRecreation},
    {OCLD_Expl_VieScolaire_SalleClasse, LD_VieScolaire, SLieuDossierSalleClasse},
    {OCLD_Expl_VieScolaire_Gymnase, LD_VieScolaire, SLieuDossierGymnase},
    {OCLD_Expl_VieScolaire_SalleRetenue, LD_VieScolaire, SLieuDossierSalleRetenue},
    {OCLD_Expl_VieScolaire_Maison, LD_VieScolaire, SLieuDossierMaison},
    {OCLD_Expl_Stage_College, LD_Stage, SLieuDossierAuCollege},
    {OCLD_Expl_Stage_Lycee, LD_Stage, SLieuDossierAuLycee},
    {OCLD_Expl_Stage_Entreprise, LD_Stage, SLieuDossierEnEntreprise}};

// The letters' subject, protected, and its older name.
QV_RESOURCESTRING(SObjetDossierEnvoiCourrier, u"Envoi courrier")
QV_RESOURCESTRING(SObjetDossierCourrierEnvoye, u"Courrier envoyé")
QV_RESOURCESTRING(SObjetDossierAccidentParent, u"Accident d'un parent")
QV_RESOURCESTRING(SObjetDossierDecesFratrie, u"Décès dans la fratrie")
QV_RESOURCESTRING(SObjetDossierDecesParent, u"Décès d'un parent")
QV_RESOURCESTRING(SObjetDossierDemenagement, u"Déménagement")
QV_RESOURCESTRING(SObjetDossierDivorce, u"Divorce/Séparation")
QV_RESOURCESTRING(SObjetDossierMaladieParent, u"Maladie d'un parent")
QV_RESOURCESTRING(SObjetDossierAccident, u"Accident")
QV_RESOURCESTRING(SObjetDossierLongueMaladie, u"Longue maladie")
QV_RESOURCESTRING(SObjetDossierHospitalisation, u"Hospitalisation")
QV_RESOURCESTRING(SObjetDossierViolencePhysique, u"Violence physique")
QV_RESOURCESTRING(SObjetDossierInsulte, u"Insulte")
QV_RESOURCESTRING(SObjetDossierDegradation, u"Dégradation")
QV_RESOURCESTRING(SObjetDossierIncivisme, u"Incivisme")
QV_RESOURCESTRING(SObjetDossierDissipation, u"Dissipation")
QV_RESOURCESTRING(SObjetDossierEnvoiFax, u"Envoi fax")
QV_RESOURCESTRING(SObjetDossierVisiteEntreprise, u"Visite entreprise")
QV_RESOURCESTRING(SObjetDossierAppelTelephonique, u"Appel téléphonique")
QV_RESOURCESTRING(SObjetDossierAutres, u"Autres")

// A colour as the base stores it: blue, green and red from the high byte down.
struct TypeObjetDossierPredefini {
  TypeOrigineCreationObjetDossier Origine;
  // Part of the lookup key, like the kind of a place: "Accident" is found under CD_Sante, but
  // under CD_Social it gives the user's origin, since "Accident d'un parent" is a different whole
  // label.
  TypeGenreCategorieDossier Categorie;
  const TResourceString& Libelle;
  // True in three behaviour rows only: physical violence, insult and degradation.
  bool DossierObligatoire;
  // Worked values: 0x0000FF is red, 0xFF0000 is blue, and 0x00FFFF is yellow (no blue, full green,
  // full red). A colour written in the usual red-first web order would come out with red and blue
  // exchanged.
  Integer Couleur;
};
// The teal is blue 0x80, green 0x80, red 0. Written red first it would be 0x008080, which in this
// byte order is an olive.
inline constexpr Integer cCouleurBlanc = 0xFFFFFF, cCouleurSarcelle = 0x808000;
// Not a row of cObjetsDossierPredefinis, so a loop over that array never meets it. Code that needs
// every built-in subject has to handle this one as well.
inline constexpr TypeObjetDossierPredefini cObjetEnvoiCourrier = {OCOD_Pre_Stage_EnvoieCourrier, CD_Stage,
                                                                 SObjetDossierEnvoiCourrier, false, cCouleurSarcelle};
// Rows are grouped by category: social, health, behaviour, internship. The social and health rows
// are white and the internship rows teal, while the behaviour rows have their own colours, except
// Dissipation, which shares the teal.
inline constexpr TypeObjetDossierPredefini cObjetsDossierPredefinis[] = {
    {OCOD_Expl_Social_AccidentParent, CD_Social, SObjetDossierAccidentParent, false, cCouleurBlanc},
    {OCOD_Expl_Social_DecesFratrie, CD_Social, SObjetDossierDecesFratrie, false, cCouleurBlanc},
    {OCOD_Expl_Social_DecesPArent, CD_Social, SObjetDossierDecesParent, false, cCouleurBlanc},
    {OCOD_Expl_Social_Demenagement, CD_Social, SObjetDossierDemenagement, false, cCouleurBlanc},
    {OCOD_Expl_Social_Divorce, CD_Social, SObjetDossierDivorce, false, cCouleurBlanc},
    {OCOD_Expl_Social_MaladieParent, CD_Social, SObjetDossierMaladieParent, false, cCouleurBlanc},
    {OCOD_Expl_Sante_Accident, CD_Sante, SObjetDossierAccident, false, cCouleurBlanc},
    {OCOD_Expl_Sante_Maladie, CD_Sante, SObjetDossierLongueMaladie, false, cCouleurBlanc},
    {OCOD_Expl_Sante_Hospitalisation, CD_Sante, SObjetDossierHospitalisation, false, cCouleurBlanc},
    {OCOD_Expl_Comportement_ViolencePhysique, CD_Comportement, SObjetDossierViolencePhysique, true, 0x0000FF},
    {OCOD_Expl_Comportement_Insulte, CD_Comportement, SObjetDossierInsulte, true, 0xFF0000},
    {OCOD_Expl_Comportement_Degradation, CD_Comportement, SObjetDossierDegradation, true, 0x00FFFF},
    {OCOD_Expl_Comportement_Incivisme, CD_Comportement, SObjetDossierIncivisme, false, 0x008000},
    {OCOD_Expl_Comportement_Dissipation, CD_Comportement, SObjetDossierDissipation, false, cCouleurSarcelle},
    {OCOD_Expl_Stage_EnvoiFax, CD_Stage, SObjetDossierEnvoiFax, false, cCouleurSarcelle},
    {OCOD_Expl_Stage_VisiteEntreprise, CD_Stage, SObjetDossierVisiteEntreprise, false, cCouleurSarcelle},
    {OCOD_Expl_Stage_AppelTel, CD_Stage, SObjetDossierAppelTelephonique, false, cCouleurSarcelle},
    {OCOD_Expl_Stage_Autres, CD_Stage, SObjetDossierAutres, false, cCouleurSarcelle}};

}  // namespace qv
