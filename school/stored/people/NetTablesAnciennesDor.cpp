#include "school/stored/people/NetTablesAnciennesDor.h"

#include <array>
#include <memory>
#include <utility>
#include <vector>

#include "school/stored/core/ConvertisseursAvantDorvan.h"
#include "school/stored/core/DisciplinesKRT.h"
#include "core/systeme/Codage.h"
#include "school/stored/communication/ConversionsPublicationInternet.h"
#include "school/stored/lists/NetTableDor_FonctionPersonnel.h"
#include "school/tables/life/TableDor_FonctionEntreprise.h"
#include "school/tables/people/TableDor_LienParente.h"
#include "school/tables/people/TableDor_Responsable.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/people/TableDor_AutorisationPersonnel.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/lists/TableDor_FonctionPersonnel.h"
#include "school/tables/people/TableDor_InspecteurPedagogique.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/lists/TableDor_GenreEtablissement.h"
#include "school/tables/lists/TableDor_Ville.h"
#include "school/tables/people/TableDor_Profession.h"
#include "school/tables/people/TableDor_Situation.h"
#include "school/tables/communication/TableDor_InternetEvenement.h"
#include "school/tables/communication/TableDor_InternetInfosDiverses.h"
#include "school/tables/people/Requetes_Etablissement.h"
#include "school/tables/assessment/TableDor_EleveHistorique.h"
#include "school/tables/people/TableDor_RelationEleveResponsable.h"
#include "school/tables/teaching/TableDor_Classe.h"
#include "school/tables/teaching/TableDor_ClasseHistorique.h"
#include "school/tables/lists/TableDor_Departement.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "school/tables/teaching/TableDor_Groupe.h"
#include "school/tables/people/Requetes_Authentifiant.h"
#include "school/tables/lists/TableDor_FonctionProf.h"
#include "school/tables/lists/TableDor_Grade.h"
#include "school/tables/lists/TableDor_ModaliteAffectation.h"
#include "school/tables/lists/TableDor_ModaliteService.h"
#include "school/tables/lists/TableDor_NatureSupport.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/teaching/TableDor_RelationRessourceEleve.h"
#include "school/tables/lists/TableDor_Zone.h"
#include "school/stored/core/ServicesConversionNet.h"
#include "school/tables/core/BaseXiVlt.h"
#include "core/config/JournalEvenements.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/lists/TableDor_Pays.h"
#include "store/ExceptionsNet.h"

namespace qv {

QV_RESOURCESTRING(SArticleAncienRefuse, u"article d'ident %0:d non converti : %1:s")
QV_RESOURCESTRING(SRelationClasseInvalide, u"RelationClasseEleve référençant une classe invalide -> création article annulée")
QV_RESOURCESTRING(SPbConversionBaseAncienne, u"Pb conversion base")
QV_RESOURCESTRING(SAuthentifiantPasCree, u"NumeroAuthentifiant pas cree")
QV_RESOURCESTRING(SAuthentifiantENTPasCree, u"NumeroAuthentifiantENT pas cree")
QV_RESOURCESTRING(SCoordonneesPasCree, u"NumeroCoordonnees pas cree")
QV_RESOURCESTRING(SRelationEleveInvalide, u"RelationClasseEleve référençant un élève invalide -> création article annulée")

namespace {

// The resolver of an older layout: a reference of one of the listed kinds found by ident in that
// kind's table of the school base; any other kind, or a base without the table, finds nothing.
TResolveurIdent ResolveurDansTables(TBaseXi* ABase, std::vector<std::pair<TypeReferenceAncienne, const TClasse*>> ATables) {
  return [ABase, ATables = std::move(ATables)](TypeReferenceAncienne ATable, Cardinal AIdent, Cardinal& ANumero) {
    ANumero = 0;
    for (const auto& [Genre, Classe] : ATables)
      if (Genre == ATable)
        if (TXiClientServeur_* Table = ABase ? ABase->ChercherTable(*Classe) : nullptr) ANumero = Table->NumeroDeIdent(AIdent);
    return ANumero != 0;
  };
}

// A place layout that also hands each place read to the older places' converter, where the
// students' older layouts find a birthplace; its references go to the departements and the
// countries of the school base.
template <class TLayout>
class TNetLieuLu : public TLayout {
 public:
  template <class... A>
  explicit TNetLieuLu(A&&... AArguments) : TLayout(std::forward<A>(AArguments)...) {
    this->SetResolveurIdent(ResolveurDansTables(this->GetBaseXi(), {{TypeReferenceAncienne::Departement, &TXiDepartement::Classe()},
                                                                     {TypeReferenceAncienne::Pays, &TXiPays::Classe()}}));
  }
  void ApresLectureArticle(const void* ANet, Cardinal ANumero, TRef<IErreur>& AErreur, const void* AXi) override {
    TLayout::ApresLectureArticle(ANet, ANumero, AErreur, AXi);
    if (auto* Lieux = ConvertisseurAvantDorvan<TLieuxAvantDorvan>(this->GetConvertisseurs(), CNomLieuxAvantDorvan))
      Lieux->Ajouter(*static_cast<const TypeLieu*>(AXi));
  }
};

template <class TLayout>
std::unique_ptr<TNetXi> FabriqueLieu(TNetBaseDor& ANetBase, const String& ANom, TXiClientServeur_* ATable) {
  return FabriqueNetXi<TNetLieuLu<TLayout>>(ANetBase, ANom, ATable);
}

// An orientation comment's layout: its student found among the school base's students; below 11,
// in a teacher-edition base, a comment the teacher deleted (SuppressionClient) keeps no text.
template <class TLayout>
class TNetCommentaireOrientationLu : public TLayout {
 public:
  template <class... A>
  explicit TNetCommentaireOrientationLu(A&&... AArguments) : TLayout(std::forward<A>(AArguments)...) {
    this->SetResolveurIdent(ResolveurDansTables(this->GetBaseXi(), {{TypeReferenceAncienne::Eleve, &TXiEleve::Classe()}}));
  }
  template <class TNet>
  void ConvertirCommentaire(const TNet& ANet, TypeCommentaireOrientationVltAvantDorvan& AXi, TRef<IErreur>& AErreur,
                            Integer AFlag) {
    TLayout::ConvertirNetEnXi(ANet, AXi, AErreur, AFlag);
    if constexpr (requires { ANet.SuppressionClient; })
      if (ANet.SuppressionClient && Supports<INetBaseDastrel>(this->GetInfosNetBase())) AXi.Libelle.clear();
  }
};

class TNetCommentaireOrientationLuAvant11 : public TNetCommentaireOrientationLu<TNetCommentaireOrientationVLTAvant11_0_0> {
 public:
  using TNetCommentaireOrientationLu::TNetCommentaireOrientationLu;
  void ConvertirNetEnXi(const TypeNetCommentaireOrientationVLTAvant11_0_0& ANet, TypeCommentaireOrientationVltAvantDorvan& AXi,
                        TRef<IErreur>& AErreur, Integer AFlag) override {
    ConvertirCommentaire(ANet, AXi, AErreur, AFlag);
  }
};

// A convert-only record whose making raised: the error of that record, naming the table (the
// title) and the stored ident; the reading goes on with the next record.
void AjouterErreurArticleRefuse(TNetXiDor& ATable, Cardinal AIdent, const std::exception& AException, TRef<IErreur>& AErreur) {
  ATable.AjouterErreurDeserialisation(AErreur, Texte(SArticleAncienRefuse, {AIdent, Utf8VersString(AException.what())}));
}

// AConvertir run for a convert-only record: an exception it raises is that record's error
// (table and stored ident), the reading going on with the next record.
template <class F>
void ConvertirOuRefuser(TNetXiDor& ATable, Cardinal AIdent, TRef<IErreur>& AErreur, F AConvertir) {
  try {
    AConvertir();
  } catch (const std::exception& E) {
    AjouterErreurArticleRefuse(ATable, AIdent, E, AErreur);
  }
}

// An error of the record under "Pb conversion base".
void AjouterErreurPbConversion(TRef<IErreur>& AErreur, const String& AMessage) {
  RegrouperErreur(NouvelleErreur(AMessage), AErreur, Texte(SPbConversionBaseAncienne));
}

// A receiving establishment (Accueil) or a students' establishment of an older base: the
// establishment of that national number, name and town found, given the use when it lacks it,
// or else created with that use and its town and departement set in its address; the stored
// ident then stands for it in the table's translator.
template <class TLayout, bool Accueil>
class TNetEtablissementAncienLu : public TNetXiConversionSeule<TLayout> {
 public:
  template <class... A>
  explicit TNetEtablissementAncienLu(A&&... AArguments) : TNetXiConversionSeule<TLayout>(std::forward<A>(AArguments)...) {
    this->SetResolveurIdent(ResolveurDansTables(this->GetBaseXi(), {{TypeReferenceAncienne::Zone, &TXiZone::Classe()}}));
  }
  void ConvertirNetEnXi(const typename TLayout::TypeEnregistrementNet& ANet, typename TLayout::TypeEnregistrement& AXi,
                        TRef<IErreur>& AErreur, Integer AFlag) override {
    TLayout::ConvertirNetEnXi(ANet, AXi, AErreur, AFlag);
    ConvertirOuRefuser(*this, AXi.Ident, AErreur, [&] { Convertir(AXi); });
  }

 private:
  void Convertir(const typename TLayout::TypeEnregistrement& AXi) {
    auto* Base = dynamic_cast<TBaseXiDor*>(this->GetBaseXi());
    const TRef<IServicesConversionNet> Services = GetServicesConversionNet();
    if (!Base || !Services) throw Exception(u"IServiceEtablissement");
    constexpr TypeUtilisationEtablissement Usage = Accueil ? UE_Accueil : UE_Eleve;
    Cardinal Ville = 0;
    Cardinal Departement = 0;
    if (auto* Villes = ConvertisseurAvantDorvan<TConvertisseurVilleDepartement>(this->GetConvertisseurs(),
                                                                                CNomConvertisseurVilleDepartement)) {
      if constexpr (Accueil)
        Villes->ConvertirDepuisLibelles(Base, AXi.Departement, AXi.Ville, Ville, Departement);
      else
        Villes->ConvertirDepuisLibelles(Base, AXi.Lieu, Ville, Departement);
    }
    const auto* Requetes = Base->template Requetes<TRequetesEtablissement>();
    auto& Etablissements = TableDeLaBase<TXiEtablissement>(Base);
    Cardinal Numero = Requetes ? Requetes->ChercherEtablissementParNumeroVille(AXi.Code, AXi.Nom, Ville) : 0;
    if (Numero != 0) {
      TypeUtilisationsEtablissement Utilisation = Etablissements.Lire(Numero).Utilisation;
      if (!Utilisation.Contient(Usage)) {
        Utilisation.Inclure(Usage);
        Services->ModifierUtilisationEtablissement(Base, Numero, Utilisation);
      }
    } else {
      TypeEtablissement E;
      Etablissements.InitialiserContenu(E);
      E.Nom = AXi.Nom;
      E.NumeroRNE = AXi.Code;
      E.Utilisation = TypeUtilisationsEtablissement{Usage};
      E.Statut = SE_Public;
      if constexpr (Accueil)
        E.NumeroZone = AXi.NumeroZone;
      else
        E.Sigle = AXi.Sigle;
      Numero = Services->CreerEtablissement(Base, E);
      if ((Ville || Departement) && Requetes) {
        TypeCoordonneesEtablissement C = Requetes->GetCoordonneesEtablissement(Numero);
        C.NumeroVille = Ville;
        C.NumeroDepartement = Departement;
        Services->ModifierCoordonneesEtablissement(Base, Numero, C);
      }
    }
    if (TDictionnaireConvertisseurs* Convertisseurs = this->GetConvertisseurs())
      Convertisseurs->AjouterTranslation(Accueil ? CNomEtablissementAccueilAvantDorvan : CNomEtablissementEleveAvantDorvan,
                                         AXi.Ident, Etablissements.IdentDeNumero(Numero));
  }
};

// A web audience of an older base: added to its news item or event through the audiences'
// services when both articles are known (each a required reference). The calls on news and on an
// event's class ignore a refusal; those on an event's group or teacher make it the record's error.
template <class TLayout, bool Actualite, TypeGenreInternetPublic Genre>
class TNetPublicInternetLu : public TNetXiConversionSeule<TLayout> {
 public:
  template <class... A>
  explicit TNetPublicInternetLu(A&&... AArguments) : TNetXiConversionSeule<TLayout>(std::forward<A>(AArguments)...) {
    this->SetResolveurIdent(ResolveurDansTables(
        this->GetBaseXi(), {{TypeReferenceAncienne::InternetInfosDiverses, &TXiInternetInfosDiverses::Classe()},
                            {TypeReferenceAncienne::InternetEvenement, &TXiInternetEvenement::Classe()},
                            {TypeReferenceAncienne::Classe, &TXiClasse::Classe()},
                            {TypeReferenceAncienne::Groupe, &TXiGroupe::Classe()},
                            {TypeReferenceAncienne::Professeur, &TXiProfesseur::Classe()}}));
  }
  void ConvertirNetEnXi(const typename TLayout::TypeEnregistrementNet& ANet, TypeInternetRelationPublicVltAvant11& AXi,
                        TRef<IErreur>& AErreur, Integer AFlag) override {
    TLayout::ConvertirNetEnXi(ANet, AXi, AErreur, AFlag);
    if (AXi.NumeroInformation == 0 || AXi.NumeroPublic == 0) return;
    try {
      const TRef<IServicesConversionNet> Services = GetServicesConversionNet();
      if (!Services) throw Exception(Actualite ? u"IServiceInternetRelationActualitePublic" : u"IServiceInternetRelationEvenementPublic");
      if constexpr (Actualite)
        Services->AjouterPublicAActualite(this->GetBaseXi(), Genre, AXi.NumeroPublic, AXi.NumeroInformation);
      else
        Services->AjouterPublicAEvenement(this->GetBaseXi(), Genre, AXi.NumeroPublic, AXi.NumeroInformation);
    } catch (const std::exception& E) {
      if (Actualite || Genre == InternetPublic_Classe)
        JournaliserExceptionIgnoree(u"TNetPublicInternetLu");
      else
        AjouterErreurArticleRefuse(*this, AXi.Ident, E, AErreur);
    }
  }
};

template <class TLayout, bool Actualite, TypeGenreInternetPublic Genre>
constexpr TFabriqueNetXi LPublic = &FabriqueNetXi<TNetPublicInternetLu<TLayout, Actualite, Genre>>;

// A membership of a class or group of an older base: the student-resource relation made through
// its service unless one of that genre, resource, student and end date is there. In the classes'
// layouts below 12 a class or a student that went to history is brought back under its old ident.
template <class TLayout, TypeGenreRessource Genre, bool Historique>
class TNetRelationEleveLu : public TNetXiConversionSeule<TLayout> {
 public:
  template <class... A>
  explicit TNetRelationEleveLu(A&&... AArguments) : TNetXiConversionSeule<TLayout>(std::forward<A>(AArguments)...) {
    this->SetResolveurIdent(ResolveurDansTables(this->GetBaseXi(), {{TypeReferenceAncienne::Classe, &TXiClasse::Classe()},
                                                                     {TypeReferenceAncienne::Groupe, &TXiGroupe::Classe()},
                                                                     {TypeReferenceAncienne::Eleve, &TXiEleve::Classe()}}));
  }
  void ConvertirNetEnXi(const typename TLayout::TypeEnregistrementNet& ANet, TypeRelationEleveVltAvantDorvan& AXi,
                        TRef<IErreur>& AErreur, Integer AFlag) override {
    TLayout::ConvertirNetEnXi(ANet, AXi, AErreur, AFlag);
    if constexpr (Historique) {
      if (AXi.NumeroRessource == 0) AXi.NumeroRessource = RamenerClasseDeLHistorique(ANet.IdentClasse);
      if (AXi.NumeroRessource == 0) {
        AErreur.Vider();
        this->AjouterErreurDeserialisation(AErreur, Texte(SRelationClasseInvalide));
        return;
      }
      if (AXi.NumeroEleve == 0) AXi.NumeroEleve = RamenerEleveDeLHistorique(ANet.IdentEleve);
      if (AXi.NumeroEleve == 0) {
        AErreur.Vider();
        this->AjouterErreurDeserialisation(AErreur, Texte(SRelationEleveInvalide));
        return;
      }
      AErreur.Vider();
    }
    if (AErreur || AXi.NumeroRessource == 0 || AXi.NumeroEleve == 0) return;
    const auto* Relations = this->GetBaseXi() ? this->GetBaseXi()->template ChercherTable<TXiRelationRessourceEleve>() : nullptr;
    if (Relations && Relations->ChercherRelation(Genre, AXi.NumeroRessource, AXi.NumeroEleve, AXi.DateFin) != 0) return;
    try {
      const TRef<IServicesConversionNet> Services = GetServicesConversionNet();
      if (!Services) throw Exception(u"IServiceRelationRessourceEleveDor");
      Services->CreerRelationRessourceEleveAvecDates(this->GetBaseXi(), AXi.NumeroRessource, Genre, AXi.NumeroEleve,
                                                     AXi.DateDebut, AXi.DateFin);
    } catch (const std::exception&) {
      JournaliserExceptionIgnoree(u"TNetRelationEleveLu");
    }
  }

 private:
  // The student of that old ident brought back from the history students, when the base's
  // history converter says he went there: made again under his old ident with the history
  // article's names and date of birth, the birthplace, nationality and sex the converter kept
  // and new login records, linked to the guardian it kept; his history article deleted and the
  // translation recorded without history; 0 otherwise.
  Cardinal RamenerEleveDeLHistorique(Cardinal AIdentEleve);
  // The class of that old ident brought back from the history classes, when the base's history
  // converter says it went there: made again in the classes under its old ident, name and level,
  // its history article deleted and the translation recorded without history; 0 otherwise.
  Cardinal RamenerClasseDeLHistorique(Cardinal AIdentClasse) {
    auto* Separation = ConvertisseurAvantDorvan<TConvertisseurClasseHistorique>(this->GetConvertisseurs(),
                                                                                CNomConvertisseurClasseHistorique);
    TBaseXi* Base = this->GetBaseXi();
    auto* Classes = Base ? Base->ChercherTable<TXiClasse>() : nullptr;
    auto* Historiques = Base ? Base->ChercherTable<TXiClasseHistorique>() : nullptr;
    if (!Separation || !Classes || !Historiques || AIdentClasse == 0) return 0;
    bool EnHistorique = false;
    const Cardinal IdentHistorique = Separation->TranslaterAvecHistorique(AIdentClasse, EnHistorique);
    const Cardinal NumeroHistorique = EnHistorique ? Historiques->NumeroDeIdent(IdentHistorique) : 0;
    if (NumeroHistorique == 0 || Classes->NumeroDeIdent(AIdentClasse) != 0) return 0;
    try {
      const TypeClasseHistorique Ancienne = Historiques->Lire(NumeroHistorique);
      TypeClasse C;
      Classes->InitialiserContenu(C);
      C.Ident = AIdentClasse;
      C.Nom = Ancienne.Nom;
      C.NumeroNiveau = Separation->NiveauDeClasse(AIdentClasse);
      if (Classes->CompteurIdent() < AIdentClasse) Classes->SetCompteurIdent(AIdentClasse);
      const Cardinal Numero = Classes->CreerArticleSansControle(C);
      Historiques->SupprimerEnMemoire(NumeroHistorique);
      Separation->ModifierTranslationHistorique(AIdentClasse, AIdentClasse, false);
      return Numero;
    } catch (const std::exception&) {
      JournaliserExceptionIgnoree(u"RamenerClasseDeLHistorique");
      return 0;
    }
  }
};

template <class TLayout, TypeGenreRessource Genre, bool Historique>
Cardinal TNetRelationEleveLu<TLayout, Genre, Historique>::RamenerEleveDeLHistorique(Cardinal AIdentEleve) {
  auto* Separation = ConvertisseurAvantDorvan<TConvertisseurEleveHistorique>(this->GetConvertisseurs(),
                                                                            CNomConvertisseurEleveHistorique);
  TBaseXi* Base = this->GetBaseXi();
  auto* Eleves = Base ? Base->ChercherTable<TXiEleve>() : nullptr;
  auto* Historiques = Base ? Base->ChercherTable<TXiEleveHistorique>() : nullptr;
  if (!Separation || !Eleves || !Historiques || AIdentEleve == 0) return 0;
  bool EnHistorique = false;
  const Cardinal IdentHistorique = Separation->TranslaterAvecHistorique(AIdentEleve, EnHistorique);
  const Cardinal NumeroHistorique = EnHistorique ? Historiques->NumeroDeIdent(IdentHistorique) : 0;
  if (NumeroHistorique == 0 || Eleves->NumeroDeIdent(AIdentEleve) != 0) return 0;
  try {
    const TypeEleveHistorique Ancien = Historiques->Lire(NumeroHistorique);
    const TypeInfosEleveHistorique Infos = Separation->Infos(AIdentEleve) ? *Separation->Infos(AIdentEleve) : TypeInfosEleveHistorique{};
    TypeEleve E;
    Eleves->InitialiserContenu(E);
    E.Ident = AIdentEleve;
    E.Nom = Ancien.Nom;
    E.Prenom = Ancien.Prenom;
    E.InfoNaissance.Date = Ancien.DateDeNaissance;
    E.InfoNaissance.NumeroVilleNaissance = Infos.NumeroVille;
    E.InfoNaissance.NumeroPaysNaissance = Infos.NumeroPays;
    E.InfoNaissance.NumeroPaysNat = Infos.NumeroPaysNat;
    E.InfoNaissance.Sexe = Infos.Sexe;
    // A student needs his own and his digital-workspace login records.
    E.NumeroAuthentifiant = CreerAuthentifiantPersonnelProfs(Base, E.Nom, E.Prenom, GAut_Dorvan, nullptr, false, GConnex_Eleves);
    E.NumeroAuthentifiantENT = CreerAuthentifiantPersonnelProfs(Base, E.Nom, E.Prenom, GAut_ENT, nullptr, false, GConnex_Eleves);
    if (Eleves->CompteurIdent() < AIdentEleve) Eleves->SetCompteurIdent(AIdentEleve);
    const Cardinal Numero = Eleves->CreerArticleSansControle(E);
    Historiques->SupprimerEnMemoire(NumeroHistorique);
    Separation->ModifierTranslationHistorique(AIdentEleve, AIdentEleve, false);
    if (Infos.NumeroResponsable != 0)
      if (const TRef<IServicesConversionNet> Services = GetServicesConversionNet()) {
        TypeRelationEleveResponsable Relation{};
        Relation.NumeroEleve = Numero;
        Relation.NumeroResponsable = Infos.NumeroResponsable;
        try {
          Services->CreerRelationEleveResponsable(Base, Relation);
        } catch (const std::exception&) {
          JournaliserExceptionIgnoree(u"RamenerEleveDeLHistorique");
        }
      }
    return Numero;
  } catch (const std::exception&) {
    JournaliserExceptionIgnoree(u"RamenerEleveDeLHistorique");
    return 0;
  }
}

template <class TLayout, TypeGenreRessource Genre, bool Historique>
constexpr TFabriqueNetXi LRelation = &FabriqueNetXi<TNetRelationEleveLu<TLayout, Genre, Historique>>;

// ---------------------------------------------------------------------------------------------
// Guardians, staff functions, staff details, staff and teachers' details (bases below 12)

constexpr const char16_t* CNomFonctionVltAvantDorvan = u"FonctionVltAvantDorvan";
constexpr const char16_t* CNomInfosAgentEnCoordonnees = u"InfosAgentEnCoordonnees";
// What "FonctionVltAvantDorvan" gives for an inspectors' function.
constexpr Cardinal cFonctionInspecteurs = 0xFFFFFFFFu;
// At most that many creations of a teacher's login record, the first login then replacement ones.
constexpr Integer cEssaisLoginRAZ = 100;

// The published conversion services; raises naming the service when none are published.
TRef<IServicesConversionNet> ServicesConversion(const char16_t* AService) {
  TRef<IServicesConversionNet> Services = GetServicesConversionNet();
  if (!Services) throw Exception(AService);
  return Services;
}

// The town and departement of a town label alone (the base's town converter); 0 without it.
void VilleDeLibelle(TNetXiDor& ATable, const String& AVille, Cardinal& ANumeroVille, Cardinal& ANumeroDepartement) {
  ANumeroVille = 0;
  ANumeroDepartement = 0;
  if (auto* Villes = ConvertisseurAvantDorvan<TConvertisseurVilleDepartement>(ATable.GetConvertisseurs(),
                                                                              CNomConvertisseurVilleDepartement))
    Villes->ConvertirDepuisLibelles(ATable.GetBaseXi(), AVille, ANumeroVille, ANumeroDepartement);
}

// The article of that ident in the base's table of that class, 0 for ident 0; an ident that names
// nothing gives 0 and is an error of the record.
template <class TTable>
Cardinal NumeroDeIdentAncien(TNetXiDor& ATable, Cardinal AIdent, const char16_t* ANom, TRef<IErreur>& AErreur) {
  if (AIdent == 0) return 0;
  const TTable* Table = ATable.GetBaseXi() ? ATable.GetBaseXi()->template ChercherTable<TTable>() : nullptr;
  const Cardinal Numero = Table ? Table->NumeroDeIdent(AIdent) : 0;
  if (Numero == 0) ATable.AjouterErreurDeserialisation(AErreur, Texte(SIdentReferenceInconnu, {String(ANom), AIdent}));
  return Numero;
}

// A group of two guardians below 11: each named slot becomes the guardian of that surname, first
// names, civility and first address line, or a new one made with its address and login records
// (a login already taken replaced by one made from the names; a refusal leaves no guardian); the
// guardians found or made, ranked 1 then 2 in slot order, go to the old families' converter with
// their report-card, mail and teachers' e-mail flags.
class TNetResponsablesLu : public TNetResponsablesVLTAvant11_0_0 {
 public:
  using TNetResponsablesVLTAvant11_0_0::TNetResponsablesVLTAvant11_0_0;
  void ApresLectureArticle(const void* ANet, Cardinal ANumero, TRef<IErreur>& AErreur, const void* AXi) override {
    TNetResponsablesVLTAvant11_0_0::ApresLectureArticle(ANet, ANumero, AErreur, AXi);
    const auto& N = *static_cast<const TypeNetResponsablesVLTAvant11_0_0*>(ANet);
    if (N.Ident == 0 || ANumero == 0) return;
    auto* Familles = ConvertisseurAvantDorvan<TResponsablesAvantDorvan>(GetConvertisseurs(), CNomResponsablesAvantDorvan);
    Byte Rang = 0;
    for (const TypeNetResponsableAvant11_0_0& R : N.Responsables) {
      if (TexteCourtControle(R.Nom, AErreur).empty()) continue;
      Cardinal Numero = 0;
      try {
        Numero = TrouverOuCreer(R, AErreur);
      } catch (const std::exception&) {
        JournaliserExceptionIgnoree(u"TNetResponsablesVLTAvant11_0_0");
      }
      if (Numero == 0) continue;
      ++Rang;
      if (Familles)
        Familles->Ajouter(N.Ident, {Numero, Rang, R.DestinataireBulletin, R.DestinataireCourrier, R.EmailProfAutorise});
    }
  }

 private:
  Cardinal TrouverOuCreer(const TypeNetResponsableAvant11_0_0& R, TRef<IErreur>& AErreur) {
    TBaseXi* Base = GetBaseXi();
    auto& Responsables = TableDeLaBase<TXiResponsable>(Base);
    TypeResponsable X;
    Responsables.InitialiserContenu(X);
    X.Nom = TexteCourtControle(R.Nom, AErreur);
    X.Prenoms = TexteCourtControle(R.Prenoms, AErreur);
    X.IdPrv = IdPrvDeIdentSconetAncien(R.IdentSconet);
    X.NbEnfantsACharge = R.NbEnfantsACharge;
    X.NbEnfantsSecondDegre = R.NbEnfantsSecondDegre;
    X.NbEnfantsEtablissement = R.NbEnfantsEtablissement;
    X.EstExtrait = true;
    X.DestinataireInfosGenerales = false;
    X.NumeroCivilite = NumeroDeIdentAncien<TXiCivilite>(*this, R.IdentCivilite, u"Civilite", AErreur);
    X.NumeroSituation = NumeroDeIdentAncien<TXiSituation>(*this, R.IdentSituation, u"Situation", AErreur);
    X.NumeroProfession = NumeroDeIdentAncien<TXiProfession>(*this, R.IdentProfession, u"Profession", AErreur);
    TypeCoordonnees C;
    TableDeLaBase<TXiCoordonnees>(Base).InitialiserContenu(C);
    C.Adresse1 = TexteCourtControle(R.Adresse1, AErreur);
    C.Adresse2 = TexteCourtControle(R.Adresse2, AErreur);
    C.Adresse3 = TexteCourtControle(R.Adresse3, AErreur);
    C.Adresse4 = TexteCourtControle(R.Adresse4, AErreur);
    C.CodePostal = TexteCourtControle(R.CodePostal, AErreur);
    VilleDeLibelle(*this, TexteCourtControle(R.Ville, AErreur), C.NumeroVille, C.NumeroDepartement);
    C.NumeroPays = NumeroDeIdentAncien<TXiPays>(*this, R.IdentPays, u"Pays", AErreur);
    C.Email = TexteCourtControle(R.Email, AErreur);
    C.TelephoneFixe = TexteCourtControle(R.TelephoneFixe, AErreur);
    C.TelephonePortable.Indicatif = TexteCourtControle(R.IndicatifPortable, AErreur);
    C.TelephonePortable.Numero = TexteCourtControle(R.NumeroPortable, AErreur);
    C.AutreTelephone = TexteCourtControle(R.TelephoneBureau, AErreur);
    C.SMSAutorise = R.SMSAutorise;
    C.EmailAutorise = R.EmailAutorise;
    C.AdressePrivee = R.AdressePrivee;
    if (const Cardinal Existant =
            Responsables.GetNumeroParNomPrenomsCiviliteAdresse(X.Nom, X.Prenoms, C.Adresse1, X.NumeroCivilite, false))
      return Existant;
    auto& Authentifiants = TableDeLaBase<TXiAuthentifiant>(Base);
    TypeMotDePasseCrypte MotDePasse;
    MotDePasse.DepuisAncienFormat(R.MotDePasse.FOctets.data(), 15, true);
    TypeAuthentifiant A, ENT;
    Authentifiants.InitialiserAuthentifiant(GAut_Dorvan, GConnex_Resp, A);
    Authentifiants.InitialiserAuthentifiant(GAut_ENT, GConnex_Resp, ENT);
    A.Login.DepuisAncienFormat(R.Login.FOctets.data(), 35);
    ENT.Login.DepuisAncienFormat(R.LoginENT.FOctets.data(), 35);
    for (TypeAuthentifiant* L : {&A, &ENT}) {
      if (Authentifiants.ChercherParLogin(L->Login, L->GenreAuthentifiant, GConnex_Resp) != 0)
        L->Login = GenererLoginSelonGenre(Authentifiants, X.Nom, X.Prenoms, L->GenreAuthentifiant, GConnex_Resp);
      L->MotDePasse = MotDePasse;
      L->MasquerMDP = R.MasquerMDP;
    }
    return ServicesConversion(u"IServiceResponsable")->CreerResponsableAvecInfosComplet(Base, X, C, A, ENT);
  }
};

// A staff function: a staff function of the base made with its kind and built-in origin, the mark
// of an inspectors' function, or a company function; "FonctionVltAvantDorvan" then gives the new
// article's ident for the stored one. A refusal abandons the record (journalled).
template <class TLayout>
class TNetFonctionVltLu : public TNetXiConversionSeule<TLayout> {
 public:
  using TNetXiConversionSeule<TLayout>::TNetXiConversionSeule;
  void ConvertirNetEnXi(const typename TLayout::TypeEnregistrementNet& ANet, TypeFonctionVltAvantDorvan& AXi,
                        TRef<IErreur>& AErreur, Integer AFlag) override {
    TLayout::ConvertirNetEnXi(ANet, AXi, AErreur, AFlag);
    try {
      Convertir(AXi);
    } catch (const std::exception&) {
      JournaliserExceptionIgnoree(u"TNetFonctionVltLu");
    }
  }

 private:
  void Convertir(const TypeFonctionVltAvantDorvan& F) {
    TBaseXi* Base = this->GetBaseXi();
    Cardinal Ident = 0;
    switch (F.GenrePersonnel) {
      case TP_PersonnelEtablissement: {
        auto& Fonctions = TableDeLaBase<TXiFonctionPersonnel>(Base);
        TypeFonctionPersonnel P;
        Fonctions.InitialiserContenu(P);
        P.Nom = F.Nom;
        // The two kinds share 0 to 2; the older 3 and 4 are numbered as administration and
        // supervision are now.
        P.GenreFonction = static_cast<TypeGenreFonctionPersonnel>(static_cast<Byte>(F.GenreFonction));
        P.OrigineCreation = OrigineFonctionPersonnelDeNom(F.Nom);
        Ident = Fonctions.IdentDeNumero(ServicesConversion(u"IServiceFonctionPersonnel")->CreerFonctionPersonnel(Base, P));
        break;
      }
      case TP_IPR:
        Ident = cFonctionInspecteurs;
        break;
      case TP_Entreprise:
        Ident = TableDeLaBase<TXiFonctionEntreprise>(Base).IdentDeNumero(
            ServicesConversion(u"IServiceFonctionEntreprise")->CreerFonctionEntreprise(Base, F.Nom));
        break;
    }
    if (TDictionnaireConvertisseurs* Convertisseurs = this->GetConvertisseurs())
      Convertisseurs->AjouterTranslation(CNomFonctionVltAvantDorvan, F.Ident, Ident);
  }
};

// A staff member's details: kept in TXiInfosAgentAvantDorvan, and the member's address made from
// them (the town found from its label, the e-mail allowed when there is one);
// "InfosAgentEnCoordonnees" then gives the address's ident for the details' one. A refused
// address is the record's error (table and ident), the details kept.
template <class TLayout>
class TNetInfosAgentLu : public TLayout {
 public:
  template <class... A>
  explicit TNetInfosAgentLu(A&&... AArguments) : TLayout(std::forward<A>(AArguments)...) {
    this->SetResolveurIdent(ResolveurDansTables(this->GetBaseXi(), {{TypeReferenceAncienne::Pays, &TXiPays::Classe()}}));
  }
  void ConvertirNetEnXi(const typename TLayout::TypeEnregistrementNet& ANet, TypeInfosAgentAvantDorvan& AXi,
                        TRef<IErreur>& AErreur, Integer AFlag) override {
    TLayout::ConvertirNetEnXi(ANet, AXi, AErreur, AFlag);
    if (AFlag != 0) return;
    ConvertirOuRefuser(*this, AXi.Ident, AErreur, [&] { CreerCoordonnees(AXi); });
  }

 private:
  void CreerCoordonnees(const TypeInfosAgentAvantDorvan& I) {
    TBaseXi* Base = this->GetBaseXi();
    auto& Coordonnees = TableDeLaBase<TXiCoordonnees>(Base);
    TypeCoordonnees C;
    Coordonnees.InitialiserContenu(C);
    C.Adresse1 = I.Adresse1;
    C.Adresse2 = I.Adresse2;
    C.Adresse3 = I.Adresse3;
    C.Adresse4 = I.Adresse4;
    C.CodePostal = I.CodePostal;
    VilleDeLibelle(*this, I.Ville, C.NumeroVille, C.NumeroDepartement);
    C.NumeroPays = I.NumeroPays;
    C.TelephoneFixe = I.NumTelFixe;
    C.TelephonePortable = I.NumTelPort;
    C.SMSAutorise = I.SMSAutorise;
    C.Email = I.Email;
    C.EmailAutorise = !I.Email.empty();
    const Cardinal Numero = ServicesConversion(u"IServiceCoordonnees")->CreerCoordonnees(Base, C);
    if (TDictionnaireConvertisseurs* Convertisseurs = this->GetConvertisseurs())
      Convertisseurs->AjouterTranslation(CNomInfosAgentEnCoordonnees, I.Ident, Coordonnees.IdentDeNumero(Numero));
  }
};

// A staff member: an inspector when its function was an inspectors' one, else a staff member of
// the base, each with its login record (below 11 a login made from the names, in 11.x its
// details' one), the address its details gave, and recorded under its stored ident
// ("AgentVltEnInspecteurPedagogique", "AgentVltEnPersonnel"). Details that do not exist, or a
// creation that raises, are the record's error (table and ident); the next record is read.
template <class TLayout>
class TNetAgentVltLu : public TNetXiConversionSeule<TLayout> {
 public:
  using TNetXiConversionSeule<TLayout>::TNetXiConversionSeule;
  void ConvertirNetEnXi(const typename TLayout::TypeEnregistrementNet& ANet, TypeAgentVltAvantDorvan& AXi,
                        TRef<IErreur>& AErreur, Integer AFlag) override {
    TLayout::ConvertirNetEnXi(ANet, AXi, AErreur, AFlag);
    ConvertirOuRefuser(*this, AXi.Ident, AErreur, [&] { Convertir(AXi); });
  }

 private:
  static constexpr bool Avant11 = std::is_same_v<TLayout, TNetAgentVLTAvant11_0_0>;

  void Convertir(const TypeAgentVltAvantDorvan& A) {
    TBaseXi* Base = this->GetBaseXi();
    TDictionnaireConvertisseurs* Convertisseurs = this->GetConvertisseurs();
    const TRef<IServicesConversionNet> Services = ServicesConversion(u"IServicePersonnel");
    const auto* Civilites = Base ? Base->ChercherTable<TXiCivilite>() : nullptr;
    const Cardinal Civilite = CiviliteRenseignee(*this, Civilites ? Civilites->NumeroDeIdent(A.IdentCivilite) : 0);
    const Cardinal IdentFonction = Convertisseurs ? Convertisseurs->Translater(CNomFonctionVltAvantDorvan, A.IdentFonction) : 0;
    const bool Inspecteur = IdentFonction == cFonctionInspecteurs;
    const Cardinal Fonction =
        Inspecteur || IdentFonction == 0 ? 0 : TableDeLaBase<TXiFonctionPersonnel>(Base).NumeroDeIdent(IdentFonction);
    auto& Details = TableDeLaBase<TXiInfosAgentAvantDorvan>(Base);
    const TypeInfosAgentAvantDorvan I = Details.Lire(Details.NumeroDeIdent(A.IdentInfosAgent));

    auto& Authentifiants = TableDeLaBase<TXiAuthentifiant>(Base);
    TypeAuthentifiant Auth;
    Authentifiants.InitialiserAuthentifiant(GAut_Dorvan, Inspecteur ? GConnex_Academie : GConnex_PersonnelProfs, Auth);
    if constexpr (Avant11)
      Auth.Login = GenererLoginSelonGenre(Authentifiants, A.Nom, A.Prenoms, GAut_Dorvan, Auth.GenreConnexion);
    else
      Auth.Login = I.Login;
    Auth.MotDePasse = I.MotDePasseInternet;
    Auth.MasquerMDP = I.MasquerMDPInternet;
    const Cardinal Authentifiant = Services->CreerAuthentifiant(Base, Auth);
    const Cardinal IdentCoordonnees = Convertisseurs ? Convertisseurs->Translater(CNomInfosAgentEnCoordonnees, I.Ident) : 0;
    const Cardinal Coordonnees = IdentCoordonnees ? TableDeLaBase<TXiCoordonnees>(Base).NumeroDeIdent(IdentCoordonnees) : 0;

    if (Inspecteur) {
      auto& Inspecteurs = TableDeLaBase<TXiInspecteurPedagogique>(Base);
      TypeInspecteurPedagogique P;
      Inspecteurs.InitialiserContenu(P);
      P.Nom = A.Nom;
      P.Prenom = A.Prenoms;
      P.NumeroCivilite = Civilite;
      P.NumeroAuthentifiant = Authentifiant;
      P.NumeroAuthentifiantCAS = 0;
      P.NumeroCoordonnees = Coordonnees;
      P.EstExtrait = true;
      const Cardinal Numero = Services->CreerInspecteurPedagogiqueSurModele(Base, P);
      if (Convertisseurs)
        Convertisseurs->AjouterTranslation(CNomConvertisseurAgentInspecteur, A.Ident, Inspecteurs.IdentDeNumero(Numero));
      return;
    }
    auto& Personnels = TableDeLaBase<TXiPersonnel>(Base);
    TypePersonnel P;
    Personnels.InitialiserContenu(P);
    P.OrigineCreation = static_cast<TypeOrigineCreationPersonnel>(RangDeLibelle(
        A.Nom, {u"Chef d'établissement", u"CPE", u"Ass. sociale", u"Surveillant", u"Conseil de discipline"}));
    P.Nom = A.Nom;
    P.Prenom = A.Prenoms;
    P.NumeroCivilite = Civilite;
    P.NumeroFonction = Fonction;
    P.NumeroAuthentifiant = Authentifiant;
    P.NumeroAuthentifiantCAS = 0;
    P.NumeroCoordonnees = Coordonnees;
    const auto* Autorisations = Base->ChercherTable<TXiAutorisationPersonnel>();
    P.NumeroAutorisation = Autorisations ? Autorisations->NumeroProfilParDefaut() : 0;
    P.AutoriseSanction = A.AutoriseSanction || FonctionAutoriseSanction(Base, Fonction);
    P.PresidentConseil = false;
    P.DestinataireInfosGenerales = I.EmailAutorise;
    // The senders' bits were checked when the details were read.
    TRef<IErreur> Verifie;
    P.DestinataireInfosParent =
        EnsembleStocke<TypeExpediteurMail>(I.ExpediteursAutorises, Verifie).Contient(MAIL_FROM_ParentsDEleve);
    const Cardinal Numero = Services->CreerPersonnelEntierement(Base, P);
    TypePersonnel Cree = Personnels.Lire(Numero);
    Cree.EstExtrait = true;
    Personnels.ModifierArticleSansControle(Numero, Cree);
    if (Convertisseurs)
      Convertisseurs->AjouterTranslation(CNomConvertisseurAgentPersonnel, A.Ident, Personnels.IdentDeNumero(Numero));
  }
  // A function of direction or school life may give sanctions.
  static bool FonctionAutoriseSanction(TBaseXi* ABase, Cardinal AFonction) {
    const auto* Fonctions = ABase->ChercherTable<TXiFonctionPersonnel>();
    if (!Fonctions || AFonction == 0) return false;
    const TypeGenreFonctionPersonnel Genre = Fonctions->GetGenreFonction(AFonction);
    return Genre == FP_Direction || Genre == FP_VieScolaire;
  }
};

// A login of "1RAZ" then random characters from the cryptographic source, the kind's login length
// in all (16 for the digital workspace, 32 otherwise).
TypeLoginCrypte LoginRAZ(TypeGenreAuthentifiant AGenre) {
  const Integer Longueur = AGenre == GAut_ENT ? 16 : static_cast<Integer>(TypeLoginCrypte::NombreCaracteres);
  TypeLoginCrypte Login;
  Login.SetValeur(u"1RAZ" + TCustomCodage::GetRandomString(Longueur - 4, false, true, true));
  return Login;
}

// A teacher's login record made through the login service; while it raises (a login taken), made
// again under a "1RAZ" login, at most cEssaisLoginRAZ creations in all; 0 when none succeeded.
Cardinal CreerAuthentifiantRAZ(TBaseXi* ABase, TypeAuthentifiant AAuthentifiant) {
  const TRef<IServicesConversionNet> Services = GetServicesConversionNet();
  if (!Services) return 0;
  for (Integer Essai = 0; Essai < cEssaisLoginRAZ; ++Essai) {
    try {
      return Services->CreerAuthentifiant(ABase, AAuthentifiant);
    } catch (const std::exception&) {
      AAuthentifiant.Login = LoginRAZ(AAuthentifiant.GenreAuthentifiant);
    }
  }
  return 0;
}

// A teacher's details: kept in TXiInfosProfesseurVltAvantDorvan with the teacher's own and
// workspace login records (below 11 their logins and password from the older ciphered forms, in
// 11.x the password's change date) and, when any of its contact fields is set, an address; each
// number missing is an error of the record under "Pb conversion base".
template <class TLayout>
class TNetInfosProfesseurLu : public TLayout {
 public:
  using TLayout::TLayout;
  void ConvertirNetEnXi(const typename TLayout::TypeEnregistrementNet& N, TypeInfosProfesseurVltAvantDorvan& AXi,
                        TRef<IErreur>& AErreur, Integer AFlag) override {
    TLayout::ConvertirNetEnXi(N, AXi, AErreur, AFlag);
    if (AFlag != 0) return;
    TBaseXi* Base = this->GetBaseXi();
    auto* Authentifiants = Base ? Base->ChercherTable<TXiAuthentifiant>() : nullptr;
    if (Authentifiants) {
      TypeAuthentifiant A, ENT;
      Authentifiants->InitialiserAuthentifiant(GAut_Dorvan, GConnex_PersonnelProfs, A);
      Authentifiants->InitialiserAuthentifiant(GAut_ENT, GConnex_PersonnelProfs, ENT);
      if constexpr (requires { N.LoginCAS; }) {
        A.Login = N.Login;
        A.MotDePasse = N.MotDePasseInternet;
        if (N.DateDerniereModificationMotDePasse != 0) A.DateModifMDP = N.DateDerniereModificationMotDePasse;
        ENT.Login = N.LoginENT;
      } else {
        A.Login.DepuisAncienFormat(N.Login.FOctets.data(), 35);
        A.MotDePasse.DepuisAncienFormat(N.MotDePasseInternet.FOctets.data(), 15, true);
        ENT.Login.DepuisAncienFormat(N.LoginENT.FOctets.data(), 35);
      }
      A.MasquerMDP = N.MasquerMDPInternet;
      ENT.MotDePasse.SetValeur(u"");
      AXi.NumeroAuthentifiant = CreerAuthentifiantRAZ(Base, A);
      AXi.NumeroAuthentifiantENT = CreerAuthentifiantRAZ(Base, ENT);
    }
    if (AXi.NumeroAuthentifiant == 0) AjouterErreurPbConversion(AErreur, Texte(SAuthentifiantPasCree));
    if (AXi.NumeroAuthentifiantENT == 0) AjouterErreurPbConversion(AErreur, Texte(SAuthentifiantENTPasCree));
    TypeCoordonnees C;
    if (auto* Coordonnees = Base ? Base->ChercherTable<TXiCoordonnees>() : nullptr) Coordonnees->InitialiserContenu(C);
    C.Adresse1 = TexteCourtControle(N.Adresse1, AErreur);
    C.Adresse2 = TexteCourtControle(N.Adresse2, AErreur);
    C.Adresse3 = TexteCourtControle(N.Adresse3, AErreur);
    C.Adresse4 = TexteCourtControle(N.Adresse4, AErreur);
    C.CodePostal = TexteCourtControle(N.CodePostal, AErreur);
    const String Ville = TexteCourtControle(N.Ville, AErreur);
    C.TelephoneFixe = TexteCourtControle(N.NumTelFixe, AErreur);
    C.TelephonePortable.Indicatif = TexteCourtControle(N.IndicatifTelPort, AErreur);
    C.TelephonePortable.Numero = TexteCourtControle(N.NumeroTelPort, AErreur);
    C.Email = TexteCourtControle(N.EMails[0].EMail, AErreur);
    C.SMSAutorise = N.SMSAutorise;
    C.EmailAutorise = N.EMails[0].ExpediteursAutorises != 0;
    const bool Necessaire = !C.Adresse1.empty() || !C.Adresse2.empty() || !C.Adresse3.empty() || !C.Adresse4.empty() ||
                            !C.CodePostal.empty() || !Ville.empty() || !C.TelephoneFixe.empty() ||
                            !C.TelephonePortable.Indicatif.empty() || !C.TelephonePortable.Numero.empty() ||
                            !C.Email.empty() || C.SMSAutorise || C.EmailAutorise;
    if (!Necessaire) return;
    VilleDeLibelle(*this, Ville, C.NumeroVille, C.NumeroDepartement);
    if (const auto* Pays = Base ? Base->ChercherTable<TXiPays>() : nullptr) C.NumeroPays = Pays->NumeroDeIdent(N.NumeroPays);
    try {
      AXi.NumeroCoordonnees = ServicesConversion(u"IServiceCoordonnees")->CreerCoordonnees(Base, C);
    } catch (const std::exception&) {
      JournaliserExceptionIgnoree(u"TNetInfosProfesseurLu");
    }
    if (AXi.NumeroCoordonnees == 0) AjouterErreurPbConversion(AErreur, Texte(SCoordonneesPasCree));
  }
};

// A council participant or president of the timetabling product below 20: from 16 its civility
// and the address it names; below 16 its civility when filled in and, when any of its contact
// fields is set, an address made from them (a refusal is the record's error, table and ident);
// then the staff member through the table's council converter.
template <class TLayout, bool President>
class TNetParticipantConseilLu : public TNetXiConversionSeule<TLayout> {
 public:
  using TNetXiConversionSeule<TLayout>::TNetXiConversionSeule;
  void ConvertirNetEnXi(const typename TLayout::TypeEnregistrementNet& ANet, TypeParticipantConseilKRTAvantDorvan& AXi,
                        TRef<IErreur>& AErreur, Integer AFlag) override {
    TLayout::ConvertirNetEnXi(ANet, AXi, AErreur, AFlag);
    ConvertirOuRefuser(*this, AXi.Ident, AErreur, [&] { Convertir(AXi, AErreur); });
  }

 private:
  static constexpr bool Avant16 = requires(typename TLayout::TypeEnregistrementNet N) { N.AvecSMS; };
  void Convertir(const TypeParticipantConseilKRTAvantDorvan& P, TRef<IErreur>& AErreur) {
    TBaseXi* Base = this->GetBaseXi();
    Cardinal Civilite = NumeroDeIdentAncien<TXiCivilite>(*this, P.IdentCivilite, u"Civilite", AErreur);
    Cardinal Coordonnees = 0;
    if constexpr (Avant16) {
      Civilite = CiviliteRenseignee(*this, Civilite);
      TypeCoordonnees C;
      TableDeLaBase<TXiCoordonnees>(Base).InitialiserContenu(C);
      C.Adresse1 = P.Adresse1;
      C.Adresse2 = P.Adresse2;
      C.Adresse3 = P.Adresse3;
      C.Adresse4 = P.Adresse4;
      C.CodePostal = P.CodePostal;
      C.NumeroVille = NumeroDeIdentAncien<TXiVille>(*this, P.IdentVille, u"Ville", AErreur);
      C.NumeroPays = NumeroDeIdentAncien<TXiPays>(*this, P.IdentPays, u"Pays", AErreur);
      C.Email = P.EMail;
      C.TelephoneFixe = P.Telephone;
      C.TelephonePortable.Numero = P.TelephonePortable;
      C.SMSAutorise = P.AvecSMS;
      C.EmailAutorise = !Trim(P.EMail).empty();
      if (!C.Adresse1.empty() || !C.Adresse2.empty() || !C.Adresse3.empty() || !C.Adresse4.empty() ||
          !C.CodePostal.empty() || C.NumeroVille || C.NumeroPays || !C.Email.empty() || !C.TelephoneFixe.empty() ||
          !C.TelephonePortable.Numero.empty() || C.SMSAutorise)
        Coordonnees = ServicesConversion(u"IServiceCoordonnees")->CreerCoordonnees(Base, C);
    } else {
      Coordonnees = NumeroDeIdentAncien<TXiCoordonnees>(*this, P.IdentCoordonnees, u"Coordonnees", AErreur);
    }
    if (auto* Convertisseur = ConvertisseurAvantDorvan<TConvertisseurPersonnelConseilsKRTAvantDorvan>(
            this->GetConvertisseurs(),
            President ? CNomPresidentsConseilsKRTAvantDorvan : CNomAutresParticipantsConseilsKRTAvantDorvan))
      Convertisseur->ConvertirParticipant(P.Ident, P.Nom, Coordonnees, Civilite, P.Fonction, P.Prenom);
  }
};

template <class TLayout, bool President>
constexpr TFabriqueNetXi LParticipant = &FabriqueNetXi<TNetParticipantConseilLu<TLayout, President>>;

// An establishment where teachers also serve (the timetabling product below 16): an establishment
// of that name, without national number, of that use; "SuppressionEtablissementVSAvantDorvan" then
// gives its ident for the stored one. A refusal abandons the record (journalled).
class TNetEtablissementVSLu : public TNetXiConversionSeule<TNetEtablissementVSKRTAvant1600> {
 public:
  using TNetXiConversionSeule::TNetXiConversionSeule;
  void ConvertirNetEnXi(const TypeNetEtablissementVSKRTAvant1600& ANet, TypeEtablissementVSKRTAvantDorvan& AXi,
                        TRef<IErreur>& AErreur, Integer AFlag) override {
    TNetEtablissementVSKRTAvant1600::ConvertirNetEnXi(ANet, AXi, AErreur, AFlag);
    try {
      TBaseXi* Base = GetBaseXi();
      auto& Etablissements = TableDeLaBase<TXiEtablissement>(Base);
      TypeEtablissement E;
      Etablissements.InitialiserContenu(E);
      E.Nom = AXi.Nom;
      E.NumeroRNE = String();
      E.Utilisation = TypeUtilisationsEtablissement{UE_VSprof};
      const Cardinal Numero = ServicesConversion(u"IServiceEtablissement")->CreerEtablissement(Base, E);
      if (TDictionnaireConvertisseurs* Convertisseurs = GetConvertisseurs())
        Convertisseurs->AjouterTranslation(u"SuppressionEtablissementVSAvantDorvan", AXi.Ident,
                                           Etablissements.IdentDeNumero(Numero));
    } catch (const std::exception&) {
      JournaliserExceptionIgnoree(u"TNetEtablissementVSKRTAvant1600");
    }
  }
};

// A student's two guardians (the timetabling product below 20): the student's separate-meetings
// flag written directly, then for guardian 1 and 2, when both it and the student exist, a link of
// that legal rank through the links' service with the family link, the convocation as the
// meetings' flag and, from 16, the stored student-information flag (a refusal leaves no link,
// journalled). The student is required.
template <class TLayout>
class TNetResponsablesEleveKRTLu : public TNetXiConversionSeule<TLayout> {
 public:
  using TNetXiConversionSeule<TLayout>::TNetXiConversionSeule;
  void ConvertirNetEnXi(const typename TLayout::TypeEnregistrementNet& ANet, TypeResponsablesEleveKRTAvantDorvan& AXi,
                        TRef<IErreur>& AErreur, Integer AFlag) override {
    TLayout::ConvertirNetEnXi(ANet, AXi, AErreur, AFlag);
    TBaseXi* Base = this->GetBaseXi();
    auto* Eleves = Base ? Base->ChercherTable<TXiEleve>() : nullptr;
    const Cardinal Eleve = NumeroDeIdentAncien<TXiEleve>(*this, AXi.IdentEleve, u"Eleve", AErreur);
    if (AXi.IdentEleve == 0)
      this->AjouterErreurDeserialisation(AErreur, Texte(SIdentReferenceInconnu, {String(u"Eleve"), Cardinal(0)}));
    const struct {
      Cardinal Responsable, Lien;
      bool Convoque, Infos;
    } Liens[] = {{AXi.IdentResponsable1, AXi.IdentLienParente1, AXi.Responsable1Convoque, AXi.DestinataireInfosEleve1},
                 {AXi.IdentResponsable2, AXi.IdentLienParente2, AXi.Responsable2Convoque, AXi.DestinataireInfosEleve2}};
    if (Eleve == 0 || !Eleves) return;
    TypeEleve E = Eleves->Lire(Eleve);
    E.RencontresSepareesDesResponsables = AXi.RencontresSeparees;
    Eleves->ModifierArticleSansControle(Eleve, E);
    auto* Relations = Base->ChercherTable<TXiRelationEleveResponsable>();
    const TRef<IServicesConversionNet> Services = GetServicesConversionNet();
    Cardinal Rang = 0;
    for (const auto& L : Liens) {
      ++Rang;
      const Cardinal Responsable = NumeroDeIdentAncien<TXiResponsable>(*this, L.Responsable, u"Responsable", AErreur);
      if (Responsable == 0 || !Relations || !Services) continue;
      TypeRelationEleveResponsable R;
      Relations->InitialiserContenu(R);
      R.NumeroEleve = Eleve;
      R.NumeroResponsable = Responsable;
      R.NumeroLienParente = NumeroDeIdentAncien<TXiLienParente>(*this, L.Lien, u"LienParente", AErreur);
      if (AXi.AvecDestinatairesInfos) R.DestinataireInfosEleve = L.Infos;
      R.DestinataireInfosRencontre = L.Convoque;
      R.ResponsableLegal = Rang;
      try {
        Services->CreerRelationEleveResponsable(Base, R);
      } catch (const std::exception&) {
        JournaliserExceptionIgnoree(u"TNetResponsablesEleveKRTLu");
      }
    }
  }
};

// The establishment of the timetabling product below 16: an establishment of its name, national
// number, status, kind and academy with its address (the establishments' default address with the
// stored line, postal code and phones), then an establishment of the base of its rank tied to it;
// "SuppressionEtablissementKRTAvantDorvan" gives the new article's ident for the stored one and
// keeps its town and departement for after the read. A creation that raises is the record's error
// (table and ident), the reading going on.
class TNetEtablissementKRTLu : public TNetXiConversionSeule<TNetEtablissementKRTAvantDorvan> {
 public:
  using TNetXiConversionSeule::TNetXiConversionSeule;
  void ConvertirNetEnXi(const TypeNetEtablissementKRTAvantDorvan& ANet, TypeEtablissementKRTAvantDorvan& AXi,
                        TRef<IErreur>& AErreur, Integer AFlag) override {
    TNetEtablissementKRTAvantDorvan::ConvertirNetEnXi(ANet, AXi, AErreur, AFlag);
    ConvertirOuRefuser(*this, AXi.Ident, AErreur, [&] { Convertir(AXi, AErreur); });
  }

 private:
  void Convertir(const TypeEtablissementKRTAvantDorvan& X, TRef<IErreur>& AErreur) {
    auto* Base = dynamic_cast<TBaseXiDor*>(GetBaseXi());
    if (!Base) throw Exception(u"IServiceEtablissement");
    const TRef<IServicesConversionNet> Services = ServicesConversion(u"IServiceEtablissement");
    auto& Etablissements = TableDeLaBase<TXiEtablissement>(Base);
    TypeEtablissement E;
    Etablissements.InitialiserContenu(E);
    E.Nom = X.Nom;
    E.NumeroRNE = X.NumeroRNE;
    E.Statut = EnumerationStockee<TypeStatutEtablissement>(X.Statut, AErreur);
    E.NumeroGenreEtablissement =
        NumeroDeIdentAncien<TXiGenreEtablissement>(*this, X.IdentGenreEtablissement, u"GenreEtablissement", AErreur);
    E.Academie = X.Academie;
    const Cardinal Numero = Services->CreerEtablissement(Base, E);
    const auto* Requetes = Base->Requetes<TRequetesEtablissement>();
    TypeCoordonneesEtablissement C = Requetes ? Requetes->CoordonneesEtablissementParDefaut() : TypeCoordonneesEtablissement{};
    C.Adresse1 = X.Adresse;
    C.CodePostal = X.CP;
    C.TelSecretariat = X.TelSecretariat;
    C.TelScolarite = X.TelScolarite;
    C.Fax = X.Fax;
    Services->ModifierCoordonneesEtablissement(Base, Numero, C);
    auto& Bases = TableDeLaBase<TXiEtablissementBase>(Base);
    TypeEtablissementBase B;
    Bases.InitialiserContenu(B);
    B.Rang = EnumerationOctetBas<TypeRangEtablissement>(X.RangEtablissement, AErreur);
    B.NumeroEtablissement = Numero;
    B.Sensible = X.Sensible;
    B.DateFichiersSconet = X.DateFichiersGEP;
    B.NumeroRNESconet = X.NumeroRNESTS;
    B.AnneeScolaireSconet = X.AnneeScolaireSTS;
    B.OrigineConstruction = EnumerationStockee<TypeOrigineConstruction>(X.OrigineConstruction, AErreur);
    B.CheminExportationVeltrac = X.CheminExportationVelTrac;
    B.Ident = Bases.CompteurIdent() + 1;
    Bases.SetCompteurIdent(B.Ident);
    const Cardinal NumeroBase = Bases.CreerArticleSansControle(B);
    if (auto* Convertisseur = ConvertisseurAvantDorvan<TConvertisseurEtablissementKRTAvantDorvan>(
            GetConvertisseurs(), CNomConvertisseurEtablissementKRT)) {
      Convertisseur->Remplacer(X.Ident, Bases.IdentDeNumero(NumeroBase));
      Convertisseur->AjouterLocalisation(NumeroBase, {X.Ville, X.Departement});
    }
  }
};

// A teacher's administrative details of the timetabling product below 16: they complete the
// teacher they name (required) through the teachers' service: maiden name, grade, assignment and
// service modes, function, support nature, recruitment discipline (required; the base's
// discipline without name counts as none), support and dates; its address when one of the
// record's address or phone fields is set (the first phone fixed, the second mobile); its own
// login record, when it has one, taking the stored login unless another record of that kind
// holds it (then one made from the teacher's names), the stored password and hiding flag. A
// teacher that cannot be read or changed stops there; a refusal abandons the record
// (journalled).
class TNetInfosProfesseurKRTLu : public TNetXiConversionSeule<TNetInfosProfesseurKRTAvant1600> {
 public:
  using TNetXiConversionSeule::TNetXiConversionSeule;
  void ConvertirNetEnXi(const TypeNetInfosProfesseurKRTAvant1600& ANet, TypeInfosProfesseurKRTAvantDorvan& AXi,
                        TRef<IErreur>& AErreur, Integer AFlag) override {
    TNetInfosProfesseurKRTAvant1600::ConvertirNetEnXi(ANet, AXi, AErreur, AFlag);
    auto* Base = dynamic_cast<TBaseXiDor*>(GetBaseXi());
    auto* Professeurs = Base ? Base->ChercherTable<TXiProfesseur>() : nullptr;
    const auto* Authentifiants = Base ? Base->ChercherTable<TXiAuthentifiant>() : nullptr;
    const Cardinal Professeur =
        IdentVersNumero<TXiProfesseur>(AXi.IdentProfesseur, true, AErreur, u"IdentProfesseur", AXi.Ident);
    TypeProfesseur P;
    P.NumeroGrade = IdentVersNumero<TXiGrade>(AXi.IdentGrade, false, AErreur);
    P.NumeroModaliteAffectation = IdentVersNumero<TXiModaliteAffectation>(AXi.IdentModaliteAffectation, false, AErreur);
    P.NumeroModaliteService = IdentVersNumero<TXiModaliteService>(AXi.IdentModaliteService, false, AErreur);
    P.NumeroFonctionProf = IdentVersNumero<TXiFonctionProf>(AXi.IdentFonctionProf, false, AErreur);
    P.NumeroNatureSupport = IdentVersNumero<TXiNatureSupport>(AXi.IdentNatureSupport, false, AErreur);
    const Cardinal Ville = IdentVersNumero<TXiVille>(AXi.IdentVille, false, AErreur);
    const Cardinal Pays = IdentVersNumero<TXiPays>(AXi.IdentPays, false, AErreur);
    P.NumeroDisciplineRecrut = DisciplineKRTAvant1600(*this, AXi.IdentDisciplineRecrut, true, AErreur, AXi.Ident);
    P.Support = EnumerationStockee<TypeSupport>(AXi.Support, AErreur);
    if (Professeur == 0 || !Professeurs || !Authentifiants || !Professeurs->ArticleExiste(Professeur) ||
        !Professeurs->EstModifiable(Professeur))
      return;
    try {
      TypeProfesseur X = Professeurs->Lire(Professeur);
      X.NomJeuneFille = AXi.NomJeuneFille;
      X.NumeroGrade = P.NumeroGrade;
      X.EchelonGrade = AXi.EchelonGrade;
      X.NumeroModaliteAffectation = P.NumeroModaliteAffectation;
      X.NumeroModaliteService = P.NumeroModaliteService;
      X.NumeroFonctionProf = P.NumeroFonctionProf;
      X.NumeroNatureSupport = P.NumeroNatureSupport;
      X.NumeroDisciplineRecrut = P.NumeroDisciplineRecrut;
      X.Support = P.Support;
      X.DateGrade = AXi.DateGrade;
      X.DateAffectation = AXi.DateAffectation;
      X.DateInspection = AXi.DateInspection;
      TypeCoordonnees C;
      Professeurs->LireCoordonnees(Professeur, C);
      const bool AvecAdresse = !AXi.Adresse1.empty() || !AXi.Adresse2.empty() || !AXi.Adresse3.empty() ||
                               !AXi.Adresse4.empty() || !AXi.CodePostal.empty() || Ville != 0 || Pays != 0 ||
                               !AXi.NumeroTel1.empty() || !AXi.NumeroTel2.empty();
      if (AvecAdresse) {
        C.Adresse1 = AXi.Adresse1;
        C.Adresse2 = AXi.Adresse2;
        C.Adresse3 = AXi.Adresse3;
        C.Adresse4 = AXi.Adresse4;
        C.CodePostal = AXi.CodePostal;
        C.NumeroVille = Ville;
        C.NumeroPays = Pays;
        C.TelephoneFixe = AXi.NumeroTel1;
        C.TelephonePortable.Numero = AXi.NumeroTel2;
      }
      const auto* Logins = Base->Requetes<TRequetesAuthentifiantProfesseur>();
      TypeAuthentifiant A;
      if (Logins) Logins->LireAuthentifiant(Professeur, A);
      if (Logins && X.NumeroAuthentifiant != 0 && Authentifiants->ArticleExiste(X.NumeroAuthentifiant)) {
        A.Login = Logins->LoginDejaPris(AXi.Login, GAut_Dorvan, X.NumeroAuthentifiant)
                      ? GenererLoginSelonGenre(*Authentifiants, X.Nom, X.Prenom, GAut_Dorvan, GConnex_PersonnelProfs)
                      : AXi.Login;
        A.MotDePasse = AXi.MotDePasseInternet;
        A.MasquerMDP = AXi.MasquerMDPInternet;
      }
      const TRef<IServicesConversionNet> Services = ServicesConversion(u"IServiceProfesseur");
      if (AvecAdresse)
        Services->ModifierProfesseurSurModeleAvecCoordonneesEtAuthentifiant(Base, Professeur, X, C, A);
      else
        Services->ModifierProfesseurSurModeleAvecAuthentifiant(Base, Professeur, X, A);
    } catch (const std::exception&) {
      JournaliserExceptionIgnoree(u"TNetInfosProfesseurKRTAvant1600");
    }
  }
};

// One test of a member: the product it asks for (PQV_NONASSIGNE: any), the one-number version
// the base must be below, and the layout it picks.
struct TTestLayout {
  TypeProduitQuorvale Produit;
  Byte Avant;
  TFabriqueNetXi Layout;
};

struct TMembre {
  const char16_t* Cle;
  const char16_t* Nom;
  const char16_t* Extension;  // nil: the single file
  std::vector<TTestLayout> Tests;
  // The older in-memory table, created when a layout is picked; nil for a convert-only table.
  const TClasse& (*ClasseTable)();
  std::unique_ptr<TXiClientServeur_> (*CreerTable)();
  std::vector<Byte> VersionMinimum;
  std::vector<const char16_t*> Convertisseurs;
};

template <class T>
std::unique_ptr<TXiClientServeur_> CreerTableAncienne() {
  return std::make_unique<T>();
}

template <class TNet>
constexpr TFabriqueNetXi L = &FabriqueNetXi<TNet>;

constexpr TypeProduitQuorvale Vlt = PQV_VELTRAC;
constexpr TypeProduitQuorvale Krt = PQV_KRT;
constexpr TypeProduitQuorvale Tous = PQV_NONASSIGNE;

#define QV_TABLE(C) &C::Classe, &CreerTableAncienne<C>
#define QV_SANS_TABLE nullptr, nullptr

constexpr size_t cNombreMembres = 23;

const std::array<TMembre, cNombreMembres>& Membres() {
  static const std::array<TMembre, cNombreMembres> LMembres = {{
      {u"LIEUVLTAVANTDORVAN", u"LIEUVLTAVANTDORVAN", u".LIE",
       {{Vlt, 11, &FabriqueLieu<TNetLieuVLTAvant11_0_0>},
        {Vlt, 12, &FabriqueLieu<TNetLieuVLTAvant12_0_0>},
        {Vlt, 20, &FabriqueLieu<TNetLieuVltAvantDorvan>}},
       QV_TABLE(TXiLieu), {}, {CNomLieuxAvantDorvan}},
      {u"RESPONSABLES", u"RESPONSABLES", u".REP", {{Tous, 11, &FabriqueNetXi<TNetResponsablesLu>}},
       QV_TABLE(TXiResponsables), {}, {CNomConvertisseurVilleDepartement, CNomResponsablesAvantDorvan}},
      {u"FONCTION", u"FONCTION", u".FCT",
       {{Vlt, 11, &FabriqueNetXi<TNetFonctionVltLu<TNetFonctionVLTAvant11_0_0>>},
        {Vlt, 12, &FabriqueNetXi<TNetFonctionVltLu<TNetFonctionVLTAvant12_0_0>>}}, QV_SANS_TABLE,
       {9, 0, 0, 0}, {CNomFonctionVltAvantDorvan}},
      {u"INFOSAGENT", u"INFOSAGENT", u".IFA",
       {{Tous, 11, &FabriqueNetXi<TNetInfosAgentLu<TNetInfosAgentVLTAvant11_0_0>>},
        {Tous, 12, &FabriqueNetXi<TNetInfosAgentLu<TNetInfosAgentVLTAvant12_0_0>>}},
       QV_TABLE(TXiInfosAgentAvantDorvan), {9, 0, 0, 0},
       {CNomInfosAgentEnCoordonnees, CNomConvertisseurVilleDepartement}},
      {u"AGENT", u"AGENT", u".AGE",
       {{Tous, 11, &FabriqueNetXi<TNetAgentVltLu<TNetAgentVLTAvant11_0_0>>},
        {Tous, 12, &FabriqueNetXi<TNetAgentVltLu<TNetAgentVLTAvant12_0_0>>}}, QV_SANS_TABLE, {},
       {CNomConvertisseurAgentInspecteur, CNomConvertisseurAgentPersonnel}},
      {u"COMMENTAIREORIENTATIONVLTAVANTDORVAN", u"COMMENTAIREORIENTATIONVLTAVANTDORVAN", u".CMT",
       {{Vlt, 11, &FabriqueNetXi<TNetCommentaireOrientationLuAvant11>},
        {Vlt, 20, &FabriqueNetXi<TNetCommentaireOrientationLu<TNetCommentaireOrientationVltAvantDorvan>>}},
       QV_TABLE(TXiCommentaireOrientationVltAvantDorvan), {}, {}},
      {u"ETABLISSEMENTACCUEIL", u"ETABLISSEMENTACCUEIL", u".ETC",
       {{Tous, 11, &FabriqueNetXi<TNetEtablissementAncienLu<TNetEtablissementAccueilVLTAvant11_0_0, true>>},
        {Tous, 12, &FabriqueNetXi<TNetEtablissementAncienLu<TNetEtablissementAccueilAvant12_0_0, true>>}},
       QV_SANS_TABLE, {}, {CNomEtablissementAccueilAvantDorvan, CNomConvertisseurVilleDepartement}},
      {u"ETABLISSEMENTVLTAVANTDORVAN", u"ETABLISSEMENTVLTAVANTDORVAN", u".ETA",
       {{Tous, 11, &FabriqueNetXi<TNetEtablissementAncienLu<TNetEtablissementVLTAvant11_0_0, false>>},
        {Tous, 12, &FabriqueNetXi<TNetEtablissementAncienLu<TNetEtablissementVltAvantDorvan, false>>}},
       QV_SANS_TABLE, {}, {CNomEtablissementEleveAvantDorvan, CNomConvertisseurVilleDepartement}},
      {u"INFOSPROFESSEUR", u"INFOSPROFESSEUR", u".IFP",
       {{Vlt, 11, &FabriqueNetXi<TNetInfosProfesseurLu<TNetInfosProfesseurVLTAvant11_0_0>>},
        {Vlt, 12, &FabriqueNetXi<TNetInfosProfesseurLu<TNetInfosProfesseurVLTAvant12_0_0>>}},
       QV_TABLE(TXiInfosProfesseurVltAvantDorvan), {}, {CNomConvertisseurVilleDepartement}},
      {u"INTERNETRELATIONCLASSEINFOSDIVERSES", u"INTERNETRELATIONCLASSEINFOSDIVERSES", u".IRC",
       {{Tous, 11, (LPublic<TNetInternetRelationClasseInfosDiversesVLTAvant11_0_0, true, InternetPublic_Classe>)}}, QV_SANS_TABLE, {}, {}},
      {u"INTERNETRELATIONGROUPEINFOSDIVERSES", u"INTERNETRELATIONGROUPEINFOSDIVERSES", u".IRG",
       {{Tous, 11, (LPublic<TNetInternetRelationGroupeInfosDiversesVLTAvant11_0_0, true, InternetPublic_Groupe>)}}, QV_SANS_TABLE, {}, {}},
      {u"INTERNETRELATIONEVENEMENTCLASSEVLTAVANTDORVAN", u"INTERNETRELATIONEVENEMENTCLASSEVLTAVANTDORVAN", u".IEC",
       {{Vlt, 11, (LPublic<TNetInternetRelationEvenementClasseVLTAvant11_0_0, false, InternetPublic_Classe>)}}, QV_SANS_TABLE, {}, {}},
      {u"INTERNETRELATIONEVENEMENTGROUPEVLTAVANTDORVAN", u"INTERNETRELATIONEVENEMENTGROUPEVLTAVANTDORVAN", u".IEG",
       {{Vlt, 11, (LPublic<TNetInternetRelationEvenementGroupeVLTAvant11_0_0, false, InternetPublic_Groupe>)}}, QV_SANS_TABLE, {}, {}},
      {u"INTERNETRELATIONEVENEMENTPROFESSEURVLTAVANTDORVAN", u"INTERNETRELATIONEVENEMENTPROFESSEURVLTAVANTDORVAN",
       u".IEP", {{Vlt, 11, (LPublic<TNetInternetRelationEvenementProfesseurVLTAvant11_0_0, false, InternetPublic_Professeur>)}}, QV_SANS_TABLE, {}, {}},
      {u"RELATIONCLASSEELEVEVLTAVANTDORVAN", u"RELATIONCLASSEELEVEVLTAVANTDORVAN", u".RCE",
       {{Vlt, 11, (LRelation<TNetRelationClasseEleveVLTAvant11_0_0, Classe, true>)},
        {Vlt, 12, (LRelation<TNetRelationClasseEleveVLTAvant12_0_0, Classe, true>)},
        {Vlt, 20, (LRelation<TNetRelationClasseEleveVLTAvantDorvan, Classe, false>)}},
       QV_SANS_TABLE, {}, {}},
      {u"RELATIONGROUPEELEVEVLTAVANTDORVAN", u"RELATIONGROUPEELEVEVLTAVANTDORVAN", u".RGE",
       {{Vlt, 11, (LRelation<TNetRelationGroupeEleveVLTAvant11_0_0, Groupe, false>)}, {Vlt, 20, (LRelation<TNetRelationGroupeEleveVLTAvantDorvan, Groupe, false>)}},
       QV_SANS_TABLE, {}, {}},
      {u"TEXTE", u"TEXTE", u".TLG", {{Vlt, 11, L<TNetTexteVLTAvant11_0_0>}, {Vlt, 12, L<TNetTexteVltAvant1200>}},
       QV_TABLE(TXiTexteVltAvant1200), {}, {}},
      {u"AUTREPARTICIPANTCONSEIL", u"AUTREPARTICIPANTCONSEIL", nullptr,
       {{Krt, 16, (LParticipant<TNetAutreParticipantConseilKRTAvant1600, false>)},
        {Krt, 20, (LParticipant<TNetAutreParticipantConseilKRTAvantDorvan, false>)}},
       QV_SANS_TABLE, {}, {CNomAutresParticipantsConseilsKRTAvantDorvan}},
      {u"PRESIDENTCONSEILKRTAVANTDORVAN", u"PRESIDENTCONSEILKRTAVANTDORVAN", nullptr,
       {{Krt, 16, (LParticipant<TNetPresidentConseilKRTAvant1600, true>)},
        {Krt, 20, (LParticipant<TNetPresidentConseilKRTAvantDORVAN, true>)}},
       QV_SANS_TABLE, {}, {CNomPresidentsConseilsKRTAvantDorvan}},
      {u"RESPONSABLESELEVE", u"RESPONSABLESELEVE", nullptr,
       {{Krt, 16, &FabriqueNetXi<TNetResponsablesEleveKRTLu<TNetResponsablesEleveKRTAvant1600>>},
        {Krt, 20, &FabriqueNetXi<TNetResponsablesEleveKRTLu<TNetResponsablesEleveKRTAvantDorvan>>}},
       QV_SANS_TABLE, {}, {}},
      {u"ETABLISSEMENTKRTAVANTDORVAN", u"ETABLISSEMENTKRTAVANTDORVAN", nullptr,
       {{Krt, 16, &FabriqueNetXi<TNetEtablissementKRTLu>}}, QV_SANS_TABLE, {}, {CNomConvertisseurEtablissementKRT}},
      {u"ETABLISSEMENTVSKRTAVANTDORVAN", u"ETABLISSEMENTVSKRTAVANTDORVAN", nullptr,
       {{Krt, 16, &FabriqueNetXi<TNetEtablissementVSLu>}}, QV_SANS_TABLE, {}, {u"SuppressionEtablissementVSAvantDorvan"}},
      {u"INFOSPROFESSEURKRT", u"INFOSPROFESSEUR", nullptr, {{Krt, 16, &FabriqueNetXi<TNetInfosProfesseurKRTLu>}},
       QV_SANS_TABLE, {}, {}},
  }};
  return LMembres;
}

#undef QV_TABLE
#undef QV_SANS_TABLE

// The converter of that name, when the dictionary has none yet.
void AjouterConvertisseur(TDictionnaireConvertisseurs& ADictionnaire, const String& ANom, TBaseXi* ABase) {
  if (ADictionnaire.Get(ANom)) return;
  if (ANom == CNomAutresParticipantsConseilsKRTAvantDorvan)
    ADictionnaire.AjouterTranslateur(
        ANom, TRef<IInterface>(static_cast<ITranslateurCardinal*>(
                  qv::Creer<TConvertisseurAutreParticipantConseilsKRTAvantDorvan>(ABase).get())));
  else if (ANom == CNomPresidentsConseilsKRTAvantDorvan)
    ADictionnaire.AjouterTranslateur(
        ANom, TRef<IInterface>(static_cast<ITranslateurCardinal*>(
                  qv::Creer<TConvertisseurPresidentsConseilsKRTAvantDorvan>(ABase).get())));
  else if (ANom == CNomConvertisseurEtablissementKRT)
    ADictionnaire.AjouterTranslateur(
        ANom, TRef<IInterface>(static_cast<ITranslateurCardinal*>(
                  qv::Creer<TConvertisseurEtablissementKRTAvantDorvan>(ABase).get())));
  else if (ANom == CNomConvertisseurVilleDepartement)
    ADictionnaire.AjouterTranslateur(ANom, TRef<IInterface>(qv::Creer<TConvertisseurVilleDepartement>().get()));
  else if (ANom == CNomLieuxAvantDorvan)
    ADictionnaire.AjouterTranslateur(ANom, TRef<IInterface>(qv::Creer<TLieuxAvantDorvan>().get()));
  else if (ANom == CNomResponsablesAvantDorvan)
    ADictionnaire.AjouterTranslateur(ANom, TRef<IInterface>(qv::Creer<TResponsablesAvantDorvan>().get()));
  else
    ADictionnaire.AjouterTranslateurCardinal(ANom);
}

TNetXi* InstancierMembre(const TMembre& AMembre, TNetBaseDor* ANetBase) {
  const TypeVersion Version = ANetBase->GetVersion();
  const TypeProduitQuorvale Produit = ANetBase->GetProduitOrigine();
  TFabriqueNetXi Layout = nullptr;
  for (const TTestLayout& T : AMembre.Tests)
    if ((T.Produit == Tous || T.Produit == Produit) && VersionInferieure(Version, CreerVersion({T.Avant}))) {
      Layout = T.Layout;
      break;
    }
  TBaseXi* Base = ANetBase->GetBaseXi();
  if (Layout && AMembre.CreerTable && Base && !Base->ChercherTable(AMembre.ClasseTable()))
    Base->AjouterTableXi(AMembre.CreerTable());
  TNetXi* Table = ANetBase->DeclarerTableNet(Layout, AMembre.ClasseTable ? &AMembre.ClasseTable() : nullptr,
                                             AMembre.VersionMinimum,
                                             AMembre.Extension ? String(AMembre.Extension) : String(), AMembre.Nom);
  if (Table && Table->GetConvertisseurs())
    for (const char16_t* Nom : AMembre.Convertisseurs) AjouterConvertisseur(*Table->GetConvertisseurs(), Nom, Base);
  return Table;
}

template <size_t I>
TNetXi* InstancierMembreNumero(TNetBaseDor* ANetBase) {
  return InstancierMembre(Membres()[I], ANetBase);
}

template <size_t... I>
void RecenserMembres(std::index_sequence<I...>) {
  (RecenserInstanciateurNet(Membres()[I].Cle, &InstancierMembreNumero<I>), ...);
}

}  // namespace

void RecenserInstanciateursAnciensDor() { RecenserMembres(std::make_index_sequence<cNombreMembres>()); }

}  // namespace qv
