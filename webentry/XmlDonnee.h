// The readers of a web entry's XML against the school base: the typed value reader, one table
// reader per school table a request can name (each a TXmlUtilitaireXiVlt over its table, whose
// only difference is the article's label), the composite readers of the user, the member and
// of a class or group, and the resource kinds that have a reader.
//
// Each reader gets its label with its table or query object; a label read through a query
// object the base does not hold is empty.
#pragma once

#include <map>
#include <memory>
#include <vector>

#include "school/tables/parameters/TypesGenresVlt.h"
#include "webentry/XmlUtilitaireProduit.h"
#include "webentry/XmlUtilitaireXi.h"

namespace qv {

class TBaseXiVlt;

// A table reader: the article's label comes from a function of the base (none: empty), empty
// for an article that does not exist.
class TXmlUtilitaireXiVlt : public TXmlUtilitaireXi {
 public:
  using TLibelle = String (*)(TBaseXiVlt* ABase, Cardinal ANumero);
  TXmlUtilitaireXiVlt(TBaseXiVlt* ABaseXi, TXiClientServeur_* AXi, TIndexXi* AIndex,
                      TXmlUtilitaireProduit* AUtilitaire, TLibelle ALibelle = nullptr);

  String StrLibelle(Cardinal ANumero) const override;

  TBaseXiVlt* const FBaseXiVlt;
  // The typed value reader and writer, null for every reader but the marking periods' and the
  // web settings'.
  TXmlUtilitaireProduit* const FUtilitaire;

 private:
  TLibelle FLibelle;
};

class TXmlUtilitaireXiPeriodeNotation : public TXmlUtilitaireXiVlt {
 public:
  using TXmlUtilitaireXiVlt::TXmlUtilitaireXiVlt;
  // With a value reader, G read as a TypeChoixNotation (0 when it cannot be); then the period.
  Boolean GetNumeroEtGenre(Cardinal& ANumero, TypeChoixNotation& AGenre, const TNoeudXml& ANoeud,
                           StringView ANom) const;
};

// The web spaces' settings tree written as XML: each setting an element named after it, a
// category with G = its index holding its children, a value with its type and text.
class TXmlUtilitaireXiPublicationSurInternet : public TXmlUtilitaireXiVlt {
 public:
  using TXmlUtilitaireXiVlt::TXmlUtilitaireXiVlt;
  // The settings below AIdentPere under ANoeud (under an element of AIdentPere itself first
  // when AAvecNoeudPere and it exists), each parent before its children and the children in the
  // tree's order; with AAvecControlePublie an unpublished setting is left out with all below
  // it. Only a category's children are written; a setting of a damaged base met twice is
  // written once. Nothing without a value writer.
  void AjouterParametres(TNoeudXml ANoeud, Cardinal AIdentPere, Boolean AAvecNoeudPere,
                         Boolean AAvecControlePublie) const;
};

// The class (G = 1) or group (G = 2) an element names.
class TXmlUtilitaireXiClasseGroupe : public TXmlUtilitaireVlt {
 public:
  TXmlUtilitaireXiClasseGroupe(TBaseXiVlt* ABase, TXmlUtilitaireXiVlt* AClasse, TXmlUtilitaireXiVlt* AGroupe)
      : TXmlUtilitaireVlt(ABase), FClasse(AClasse), FGroupe(AGroupe) {}
  Boolean GetNumeroEtGenre(Cardinal& ANumero, TypeHttpRessource& AGenre, StringView ANom,
                           const TNoeudXml& ANoeud) const;
  TXmlUtilitaireXiVlt* const FClasse;
  TXmlUtilitaireXiVlt* const FGroupe;
};

// The user of a web space: teachers (spaces 1, 8, kind 3), guardians (2, 7, kind 5), pupils
// (3, 6, kind 4), internship supervisors (4, kind 32), inspectors (5, kind 33), staff (13,
// kind 34); other spaces none. True when the number is not 0.
class TXmlUtilitaireXiUtilisateur : public TXmlUtilitaireVlt {
 public:
  TXmlUtilitaireXiUtilisateur(TBaseXiVlt* ABase, TXmlUtilitaireXiVlt* AProfesseur, TXmlUtilitaireXiVlt* AResponsable,
                              TXmlUtilitaireXiVlt* AEleve, TXmlUtilitaireXiVlt* AMaitreDeStage,
                              TXmlUtilitaireXiVlt* AInspecteurPedagogique, TXmlUtilitaireXiVlt* APersonnel)
      : TXmlUtilitaireVlt(ABase), FProfesseur(AProfesseur), FResponsable(AResponsable), FEleve(AEleve),
        FMaitreDeStage(AMaitreDeStage), FInspecteurPedagogique(AInspecteurPedagogique), FPersonnel(APersonnel) {}
  // The reader and kind of the space's users; null and 0 for a space without users.
  TXmlUtilitaireXiVlt* LecteurDeEspace(TypeGenreEspace AEspace, TypeHttpRessource& AGenre) const;
  Boolean GetNumeroEtGenre(Cardinal& ANumero, TypeHttpRessource& AGenre, StringView ANom, const TNoeudXml& ANoeud,
                           TypeGenreEspace AEspace) const;
  TXmlUtilitaireXiVlt *const FProfesseur, *const FResponsable, *const FEleve, *const FMaitreDeStage,
      *const FInspecteurPedagogique, *const FPersonnel;
};

// The member of a web space: teachers (1, 5, 8, kind 3), pupils (2, 3, 4, 6, 7, kind 4), staff
// (13, kind 34); other spaces none. True when the number is not 0.
class TXmlUtilitaireXiMembre : public TXmlUtilitaireVlt {
 public:
  TXmlUtilitaireXiMembre(TBaseXiVlt* ABase, TXmlUtilitaireXiVlt* AProfesseur, TXmlUtilitaireXiVlt* AEleve,
                         TXmlUtilitaireXiVlt* APersonnel)
      : TXmlUtilitaireVlt(ABase), FProfesseur(AProfesseur), FEleve(AEleve), FPersonnel(APersonnel) {}
  Boolean GetNumeroEtGenre(Cardinal& ANumero, TypeHttpRessource& AGenre, StringView ANom, const TNoeudXml& ANoeud,
                           TypeGenreEspace AEspace) const;
  TXmlUtilitaireXiVlt *const FProfesseur, *const FEleve, *const FPersonnel;
};

// The table readers, in their order: L(field, reader class, table class, label, position index).
#define QV_LECTEURS_XML_DONNEE(L)                                                                          \
  L(FAbsenceEleve, TXmlUtilitaireXiVlt, TXiAbsenceEleve, SansLibelle, SansIndex)                           \
  L(FAbsenceRepas, TXmlUtilitaireXiVlt, TXiAbsenceRepas, SansLibelle, SansIndex)                           \
  L(FAbsenceInternat, TXmlUtilitaireXiVlt, TXiAbsenceInternat, SansLibelle, SansIndex)                     \
  L(FActeurDossier, TXmlUtilitaireXiVlt, TXiActeurDossier, LibelleActeurDossier, IndexActeurDossier)       \
  L(FActualite, TXmlUtilitaireXiVlt, TXiInternetInfosDiverses, LibelleActualite, SansIndex)                \
  L(FAnneePrecedente, TXmlUtilitaireXiVlt, TXiAnneePrecedente, SansLibelle, SansIndex)                     \
  L(FAppreciation, TXmlUtilitaireXiVlt, TXiAppreciation, LibelleAppreciation, IndexAppreciation)           \
  L(FAppreciationAnnuelle, TXmlUtilitaireXiVlt, TXiAppreciationAnnuelle, LibelleAppreciationAnnuelle,      \
    IndexAppreciationAnnuelle)                                                                             \
  L(FAppreciationGenerique, TXmlUtilitaireXiVlt, TXiAppreciationGenerique, LibelleAppreciationGenerique,   \
    SansIndex)                                                                                             \
  L(FCahierDeTexte, TXmlUtilitaireXiVlt, TXiCahierDeTexte, SansLibelle, SansIndex)                         \
  L(FCategorieCahierDeTexte, TXmlUtilitaireXiVlt, TXiCategorieCahierDeTexte, LibelleCategorieCahierDeTexte, \
    SansIndex)                                                                                             \
  L(FCivilite, TXmlUtilitaireXiVlt, TXiCivilite, LibelleCivilite, SansIndex)                               \
  L(FClasse, TXmlUtilitaireXiVlt, TXiClasse, SansLibelle, SansIndex)                                       \
  L(FClasseHistorique, TXmlUtilitaireXiVlt, TXiClasseHistorique, LibelleClasseHistorique, SansIndex)       \
  L(FCommunication, TXmlUtilitaireXiVlt, TXiCommunication, SansLibelle, SansIndex)                         \
  L(FCompetence, TXmlUtilitaireXiVlt, TXiCompetence, LibelleCompetence, SansIndex)                         \
  L(FContenuDeCours, TXmlUtilitaireXiVlt, TXiContenuDeCours, LibelleContenuDeCours, SansIndex)             \
  L(FCours, TXmlUtilitaireXiVlt, TXiCours, SansLibelle, SansIndex)                                         \
  L(FDevoir, TXmlUtilitaireXiVlt, TXiDevoir, SansLibelle, IndexDevoir)                                     \
  L(FDiscipline, TXmlUtilitaireXiVlt, TXiDiscipline, LibelleDiscipline, IndexDiscipline)                   \
  L(FDispense, TXmlUtilitaireXiVlt, TXiDispense, SansLibelle, SansIndex)                                   \
  L(FDocJointEtablissement, TXmlUtilitaireXiVlt, TXiDocJointEtablissement, SansLibelle, SansIndex)         \
  L(FDocumentJoint, TXmlUtilitaireXiVlt, TXiDocumentJoint, SansLibelle, SansIndex)                         \
  L(FDossier, TXmlUtilitaireXiVlt, TXiDossier, SansLibelle, IndexDossier)                                  \
  L(FDossierProgression, TXmlUtilitaireXiVlt, TXiDossierProgression, LibelleDossierProgression, SansIndex) \
  L(FElementDossier, TXmlUtilitaireXiVlt, TXiElementDossier, SansLibelle, SansIndex)                       \
  L(FElementPilierDeCompetence, TXmlUtilitaireXiVlt, TXiElementPilierDeCompetence, LibelleElementPilier, IndexElementPilier) \
  L(FEleve, TXmlUtilitaireXiVlt, TXiEleve, SansLibelle, IndexEleve)                                        \
  L(FEntreprise, TXmlUtilitaireXiVlt, TXiEntreprise, SansLibelle, SansIndex)                               \
  L(FEtablissement, TXmlUtilitaireXiVlt, TXiEtablissement, LibelleEtablissement, SansIndex)                \
  L(FEvaluation, TXmlUtilitaireXiVlt, TXiEvaluation, LibelleEvaluation, SansIndex)                         \
  L(FEvaluationHistorique, TXmlUtilitaireXiVlt, TXiEvaluationHistorique, LibelleEvaluationHistorique, SansIndex) \
  L(FFamilleGenerique, TXmlUtilitaireXiVlt, TXiFamilleGenerique, LibelleFamilleGenerique, SansIndex)       \
  L(FFonctionEntreprise, TXmlUtilitaireXiVlt, TXiFonctionEntreprise, SansLibelle, SansIndex)               \
  L(FFonctionPersonnel, TXmlUtilitaireXiVlt, TXiFonctionPersonnel, LibelleFonctionPersonnel, SansIndex)    \
  L(FGroupe, TXmlUtilitaireXiVlt, TXiGroupe, SansLibelle, SansIndex)                                       \
  L(FInfoMedicale, TXmlUtilitaireXiVlt, TXiInfoMedicale, SansLibelle, SansIndex)                           \
  L(FInspecteurPedagogique, TXmlUtilitaireXiVlt, TXiInspecteurPedagogique, LibelleInspecteurPedagogique,   \
    SansIndex)                                                                                             \
  L(FInternetAliment, TXmlUtilitaireXiVlt, TXiInternetAliment, LibelleInternetAliment, SansIndex)          \
  L(FInternetCategorie, TXmlUtilitaireXiVlt, TXiInternetCategorie, LibelleInternetCategorie,               \
    IndexInternetCategorie)                                                                                \
  L(FInternetEvenement, TXmlUtilitaireXiVlt, TXiInternetEvenement, LibelleInternetEvenement, SansIndex)    \
  L(FInternetRepas, TXmlUtilitaireXiVlt, TXiInternetRepas, SansLibelle, SansIndex)                         \
  L(FJourFerie, TXmlUtilitaireXiVlt, TXiJourFerie, SansLibelle, SansIndex)                                 \
  L(FLieuDossier, TXmlUtilitaireXiVlt, TXiLieuDossier, LibelleLieuDossier, SansIndex)                      \
  L(FMaitreDeStage, TXmlUtilitaireXiVlt, TXiMaitreDeStage, SansLibelle, SansIndex)                         \
  L(FMatiere, TXmlUtilitaireXiVlt, TXiMatiere, LibelleMatiere, IndexMatiere)                               \
  L(FMedia, TXmlUtilitaireXiVlt, TXiMedia, LibelleMedia, SansIndex)                                        \
  L(FMention, TXmlUtilitaireXiVlt, TXiMention, SansLibelle, SansIndex)                                     \
  L(FMetaMatiere, TXmlUtilitaireXiVlt, TXiMetaMatiere, LibelleMetaMatiere, SansIndex)                      \
  L(FModeleTravailAFaire, TXmlUtilitaireXiVlt, TXiModeleTravailAFaire, LibelleModeleTravailAFaire, SansIndex) \
  L(FMotifAbsenceEleve, TXmlUtilitaireXiVlt, TXiMotifAbsenceEleve, LibelleMotifAbsenceEleve, SansIndex)    \
  L(FMotifRetard, TXmlUtilitaireXiVlt, TXiMotifRetard, LibelleMotifRetard, SansIndex)                      \
  L(FNature, TXmlUtilitaireXiVlt, TXiNature, SansLibelle, SansIndex)                                       \
  L(FNaturePunition, TXmlUtilitaireXiVlt, TXiNaturePunition, LibelleNaturePunition, SansIndex)             \
  L(FNiveau, TXmlUtilitaireXiVlt, TXiNiveau, LibelleNiveau, SansIndex)                                     \
  L(FNiveauDAcquisition, TXmlUtilitaireXiVlt, TXiNiveauDAcquisition, SansLibelle, SansIndex)               \
  L(FObjetDossier, TXmlUtilitaireXiVlt, TXiObjetDossier, LibelleObjetDossier, SansIndex)                   \
  L(FOption, TXmlUtilitaireXiVlt, TXiOption, SansLibelle, SansIndex)                                       \
  L(FOrientation, TXmlUtilitaireXiVlt, TXiOrientation, SansLibelle, SansIndex)                             \
  L(FOrientationEleve, TXmlUtilitaireXiVlt, TXiOrientationEleve, SansLibelle, SansIndex)                   \
  L(FPalier, TXmlUtilitaireXiVlt, TXiPalier, SansLibelle, SansIndex)                                       \
  L(FPassageInfirmerie, TXmlUtilitaireXiVlt, TXiPassageInfirmerie, SansLibelle, SansIndex)                 \
  L(FPeriodeNotation, TXmlUtilitaireXiPeriodeNotation, TXiPeriodeNotation, LibellePeriodeNotation, SansIndex) \
  L(FPersonnel, TXmlUtilitaireXiVlt, TXiPersonnel, LibellePersonnel, IndexPersonnel)                       \
  L(FPilierDeCompetence, TXmlUtilitaireXiVlt, TXiPilierDeCompetence, LibellePilier, IndexPilier)           \
  L(FProfesseur, TXmlUtilitaireXiVlt, TXiProfesseur, LibelleProfesseur, IndexProfesseur)                   \
  L(FProgrammationPunition, TXmlUtilitaireXiVlt, TXiProgrammationPunition, SansLibelle, SansIndex)         \
  L(FProgression, TXmlUtilitaireXiVlt, TXiProgression, LibelleProgression, SansIndex)                      \
  L(FPublicationSurInternet, TXmlUtilitaireXiPublicationSurInternet, TXiPublicationSurInternet, SansLibelle,    \
    SansIndex)                                                                                             \
  L(FPunition, TXmlUtilitaireXiVlt, TXiPunition, SansLibelle, IndexPunition)                               \
  L(FRegimeEleve, TXmlUtilitaireXiVlt, TXiRegimeEleve, SansLibelle, SansIndex)                             \
  L(FRelationSpecialiteOption, TXmlUtilitaireXiVlt, TXiRelationSpecialiteOption, SansLibelle, SansIndex)   \
  L(FReportPunition, TXmlUtilitaireXiVlt, TXiReportPunition, SansLibelle, SansIndex)                       \
  L(FRetard, TXmlUtilitaireXiVlt, TXiRetard, SansLibelle, SansIndex)                                       \
  L(FResponsable, TXmlUtilitaireXiVlt, TXiResponsable, SansLibelle, IndexResponsable)                      \
  L(FSanction, TXmlUtilitaireXiVlt, TXiSanction, SansLibelle, SansIndex)                                   \
  L(FService, TXmlUtilitaireXiVlt, TXiService, LibelleService, SansIndex)                                  \
  L(FSpecialite, TXmlUtilitaireXiVlt, TXiSpecialite, SansLibelle, SansIndex)                               \
  L(FSousItem, TXmlUtilitaireXiVlt, TXiSousItem, SansLibelle, SansIndex)                                   \
  L(FSousMatiere, TXmlUtilitaireXiVlt, TXiSousMatiere, LibelleSousMatiere, IndexSousMatiere)               \
  L(FStage, TXmlUtilitaireXiVlt, TXiStage, SansLibelle, SansIndex)                                         \
  L(FSuiviAbsenceRetard, TXmlUtilitaireXiVlt, TXiSuiviAbsenceRetard, SansLibelle, SansIndex)               \
  L(FSuiviStage, TXmlUtilitaireXiVlt, TXiSuiviStage, SansLibelle, SansIndex)                               \
  L(FSurMatiere, TXmlUtilitaireXiVlt, TXiSurMatiere, LibelleSurMatiere, SansIndex)                         \
  L(FTravailAFaire, TXmlUtilitaireXiVlt, TXiTravailAFaire, LibelleTravailAFaire, SansIndex)                \
  L(FTypeDeStage, TXmlUtilitaireXiVlt, TXiTypeDeStage, SansLibelle, SansIndex)                             \
  L(FZone, TXmlUtilitaireXiVlt, TXiZone, LibelleZone, SansIndex)

class TXmlDonnee {
 public:
  explicit TXmlDonnee(TBaseXiVlt* ABaseXiVlt);
  TXmlDonnee(const TXmlDonnee&) = delete;
  TXmlDonnee& operator=(const TXmlDonnee&) = delete;
  ~TXmlDonnee();

  // The kind from G of the element ANom under ANoeud (0 when missing, false outside 0..44);
  // without a reader for it, 0, 0 and false; otherwise the kind and the reader's
  // GetNumeroNoeud of the same element.
  Boolean GetNumeroEtGenre(Cardinal& ANumero, TypeHttpRessource& AGenreRessource, StringView ANom,
                           const TNoeudXml& ANoeud) const;
  // The element of an article of that kind (G = the kind); null when the kind has no reader.
  TNoeudXml CreerNoeudParGenre(TNoeudXml ANoeud, StringView ANom, Cardinal ANumero, TypeHttpRessource AGenreRessource,
                               StringView ALibelle, Boolean AAvecIndex, Boolean AAvecDoublon) const;
  // The reader of a resource kind, null when none.
  TXmlUtilitaireXiVlt* LecteurDeRessource(TypeHttpRessource AGenre) const;
  const std::map<TypeHttpRessource, TXmlUtilitaireXiVlt*>& Ressources() const { return FDictionnaireRessources; }

  TBaseXiVlt* const FBaseXiVlt;
  std::unique_ptr<TXmlUtilitaireVlt> FUtilitaire;
#define QV_CHAMP_LECTEUR_(Champ, Classe, Table, Libelle, Index) Classe* Champ = nullptr;
  QV_LECTEURS_XML_DONNEE(QV_CHAMP_LECTEUR_)
#undef QV_CHAMP_LECTEUR_
  std::unique_ptr<TXmlUtilitaireXiClasseGroupe> FClasseGroupe;
  std::unique_ptr<TXmlUtilitaireXiUtilisateur> FUtilisateur;
  std::unique_ptr<TXmlUtilitaireXiMembre> FMembre;

 private:
  void CreerUtilitaires();
  void DeclarerRessources();
  void AjouterRessource(TXmlUtilitaireXiVlt* ALecteur, TypeHttpRessource AGenre);

  std::vector<std::unique_ptr<TXmlUtilitaireXiVlt>> FLecteurs;
  std::map<TypeHttpRessource, TXmlUtilitaireXiVlt*> FDictionnaireRessources;
};

}  // namespace qv
