// The general configuration of a school base (block "PCF"): how student resources are shown,
// display options, the base's comment, locked weeks, the suspension of automatic imports, the
// letter counter, the management options, the defaults of new teaching services and the
// automatic disconnection of idle clients.
#pragma once

#include <array>

#include "core/base/Classe.h"
#include "core/base/ResourceString.h"
#include "core/objets/Domaine.h"
#include "core/objets/InfoType.h"
#include "school/tables/parameters/Type_RepasEleve.h"
#include "tables/ParametresBase.h"

namespace qv {

class TParametresAnnee;

QV_RESOURCESTRING(SCommentaireBaseDefaut, u"Ici, vous pouvez saisir un commentaire lié  à votre fichier.")

QV_ENUMERATION(TypeGenreAffichageRessourceEleve, grePersonnalise, greElevesDeClasse, greElevesDeGroupe,
               greElevesDeNiveau)

// The weeks already gone: 1 to w - 1, w being the week of today (the clock's, brought down to
// ADerniereDate) counted from APremiereDateGrille; none before APremiereDate or when w < 2.
TypeDomaine SemainesEcouleesAvantDate(TDateTime ADerniereDate, TDateTime APremiereDate,
                                      TDateTime APremiereDateGrille);
using TypeActivationParGenreRepas = std::array<Boolean, 2>;  // by TypeGenreRepasEleve

struct TypeVerrouillageSemaines {
  TypeDomaine DomaineVerrouillage;
  Boolean ClotureAutomatique = false;
  bool operator==(const TypeVerrouillageSemaines&) const = default;
};

struct TypeCreneauSuspensionImport {
  Boolean Active = false;
  TDateTime HeureDebut = 0;
  TDateTime HeureFin = 0;
  bool operator==(const TypeCreneauSuspensionImport&) const = default;
};
struct TypeSuspensionImport {
  TDateTime DateFinSuspensionImport = 0;
  std::array<TypeCreneauSuspensionImport, 2> Creneaux{};  // slots 1 and 2
  bool operator==(const TypeSuspensionImport&) const = default;
};

struct TypeParametresServiceParDefaut {
  Boolean AvecSousServices = false;
  Boolean AvecMoyennesSousServices = false;
  Boolean AvecMoyenneMatiere = false;
  Boolean AppreciationParSousService = false;
  Boolean ProfResponsable = false;
  Boolean AfficherProfServiceSansSousServices = false;
  Boolean AfficherProfServiceMonoEnseignant = false;
  Boolean ToutProfSurLigneResponsable = false;
  Boolean ProfSousMatiere = false;
  Boolean MatiereSousService = false;
  Boolean MatiereProfSurMemeLigne = false;
  bool operator==(const TypeParametresServiceParDefaut&) const = default;
};

struct TypeDeconnexionAutomatique {
  Boolean ActivationDeconnexionAutomatique = false;
  Cardinal DelaiDeconnexionAutomatique = 0;
  bool operator==(const TypeDeconnexionAutomatique&) const = default;
};

class TParametresConfiguration : public TParametresBase {
  QV_PARAMETRES(TParametresConfiguration)

  // The year gives the weeks that automatic closing locks; it outlives this object.
  explicit TParametresConfiguration(TParametresAnnee* AAnnee) : FAnnee(AAnnee) {}

  Boolean GetGestionParEleves() const { return FGestionParEleves; }
  TypeGenreAffichageRessourceEleve GetGenreAffichageRessourceEleve() const { return FGenreAffichageRessourceEleve; }
  Integer GetRangRessourceEleve() const { return FRangRessourceEleve; }
  Boolean GetAfficherSequences() const { return FAfficherSequences; }
  Boolean GetDisciplineProfesseurAffichee() const { return FDisciplineProfesseurAffichee; }
  const String& GetCommentaireBase() const { return FCommentaireBase; }
  const String& GetFichierRacineHTML() const { return FFichierRacineHTML; }
  const TypeVerrouillageSemaines& GetVerrouillageSemaines() const { return FVerrouillageSemaines; }
  Boolean GetNomFichierDOS() const { return FNomFichierDOS; }
  Boolean GetCompresserFichierDeNotes() const { return FCompresserFichierDeNotes; }
  Boolean GetGestionFilieres() const { return FGestionFilieres; }
  Integer GetTailleMaxDocJointEtablissement() const { return FTailleMaxDocJointEtablissement; }
  const TypeSuspensionImport& GetSuspensionImport() const { return FSuspensionImport; }
  Cardinal GetNumeroCourrier() const { return FNumeroCourrier; }
  Boolean GetGestionEntrepriseActive() const { return FGestionEntrepriseActive; }
  Boolean GetGestionENTActive() const { return FGestionENTActive; }
  Boolean GetGestionAppelsNonFaits() const { return FGestionAppelsNonFaits; }
  const TypeActivationParGenreRepas& GetActivationsParGenreRepas() const { return FActivationParGenreRepas; }
  // ERangeError outside the kinds of meal.
  Boolean GetActivationParGenreRepas(Cardinal AGenre) const;
  const TypeParametresServiceParDefaut& GetParametresServiceParDefaut() const { return FParametresServiceParDefaut; }
  const TypeDeconnexionAutomatique& GetDeconnexionAutomatique() const { return FDeconnexionAutomatique; }
  Boolean GetVerrouillerCDTVises() const { return FVerrouillerCDTVises; }
  Boolean GetSemainesCalendaires() const { return FSemainesCalendaires; }
  Boolean GetGestionB2I() const { return FGestionB2I; }
  Boolean GetGestionECTS() const { return FGestionECTS; }
  Boolean GetMiseAJourBrevet() const { return FMiseAJourBrevet; }

  // Setters: one "MP" command per change; the group setters put only the members that differ.
  // A display kind outside its values raises ERangeError and stores nothing.
  void SetGestionParEleves(Boolean AValeur);
  void SetGenreAffichageEtRangRessourceEleve(TypeGenreAffichageRessourceEleve AGenre, Integer ARang);
  void SetGenreAffichageRessourceEleve(TypeGenreAffichageRessourceEleve AValeur);
  void SetRangRessourceEleve(Integer AValeur);
  void SetAfficherSequences(Boolean AValeur);
  void SetDisciplineProfesseurAffichee(Boolean AValeur);
  void SetCommentaireBase(const String& AValeur);
  void SetFichierRacineHTML(const String& AValeur);
  // The weeks are compared on weeks 1 to 52.
  void SetVerrouillageSemaines(const TypeVerrouillageSemaines& AValeur);
  void SetNomFichierDOS(Boolean AValeur);
  void SetCompresserFichierDeNotes(Boolean AValeur);
  void SetGestionFilieres(Boolean AValeur);
  void SetSuspensionImport(const TypeSuspensionImport& AValeur);
  void SetNumeroCourrier(Cardinal AValeur);
  void SetGestionEntrepriseActive(Boolean AValeur);
  void SetGestionENTActive(Boolean AValeur);
  void SetGestionAppelsNonFaits(Boolean AValeur);
  void SetActivationsParGenreRepas(const TypeActivationParGenreRepas& AValeur);
  void SetActivationParGenreRepas(Cardinal AGenre, Boolean AValeur);
  void SetParametresServiceParDefaut(const TypeParametresServiceParDefaut& AValeur);
  void SetDeconnexionAutomatique(const TypeDeconnexionAutomatique& AValeur);
  void SetTailleMaxDocJointEtablissement(Integer AValeur);
  void SetVerrouillerCDTVises(Boolean AValeur);
  void SetSemainesCalendaires(Boolean AValeur);
  void SetGestionB2I(Boolean AValeur);
  void SetGestionECTS(Boolean AValeur);
  void SetMiseAJourBrevet(Boolean AValeur);

  // With automatic closing, the weeks of the year before the clock's week (or all the year's
  // weeks once it is over) join the locked weeks.
  void MAJSemainesClotureesSiClotureAutomatique();

 private:
  TParametresAnnee* FAnnee;
  Boolean FGestionParEleves = false;
  TypeGenreAffichageRessourceEleve FGenreAffichageRessourceEleve = greElevesDeClasse;
  Integer FRangRessourceEleve = 0;
  Boolean FAfficherSequences = false;
  Boolean FDisciplineProfesseurAffichee = false;
  String FCommentaireBase;
  String FFichierRacineHTML;
  TypeVerrouillageSemaines FVerrouillageSemaines;
  Boolean FNomFichierDOS = false;
  Boolean FCompresserFichierDeNotes = false;
  Boolean FGestionFilieres = false;
  Integer FTailleMaxDocJointEtablissement = 0;
  TypeSuspensionImport FSuspensionImport;
  Cardinal FNumeroCourrier = 0;
  Boolean FGestionEntrepriseActive = false;
  Boolean FGestionENTActive = false;
  Boolean FGestionAppelsNonFaits = false;
  TypeActivationParGenreRepas FActivationParGenreRepas{};
  TypeParametresServiceParDefaut FParametresServiceParDefaut;
  TypeDeconnexionAutomatique FDeconnexionAutomatique;
  Boolean FVerrouillerCDTVises = false;
  Boolean FSemainesCalendaires = false;
  Boolean FGestionB2I = false;
  Boolean FGestionECTS = false;
  Boolean FMiseAJourBrevet = false;
};

}  // namespace qv
