// Stand-ins of the services that the teaching layouts and their built-in articles' managers call,
// published for the life of a test: they act on the real tables of the base (towns, addresses,
// login records, inspectors, the built-in categories of lesson contents, a teacher with its own
// three login records and its constraints record, a room, a site, a staff member, a period, a
// relaxation, a national subject and its link to a subject) and record each teacher and former
// teacher asked for, and the lesson contents and visas of older homework-book entries; the
// people's operations (history students, guardian links, civilities, classes, external files)
// are refused.
#pragma once

#include <vector>

#include "core/base/Exception.h"
#include "core/objets/DictionnaireExtensions.h"
#include "school/stored/core/ServicesConversionNet.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/lists/TableDor_CategorieCahierDeTexte.h"
#include "school/tables/life/TableDor_VisaCahierDeTexte.h"
#include "school/tables/people/TableDor_ContraintesProfesseur.h"
#include "school/tables/core/ClassesBaseXiVlt.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/people/TableDor_InspecteurPedagogique.h"
#include "school/tables/teaching/TableDor_Matiere.h"
#include "school/tables/people/TableDor_Personnel.h"
#include "school/tables/people/TableDor_Professeur.h"
#include "school/tables/people/TableDor_ProfesseurHistorique.h"
#include "school/tables/people/TableDor_RelationPersonnelRessource.h"
#include "school/tables/lists/TableDor_Site.h"
#include "school/tables/teaching/TableDor_MatiereGEP.h"
#include "school/tables/timetable/TableDor_PeriodeCalendrier.h"
#include "school/tables/timetable/TableDor_RelationMatiereMatiereGEP.h"
#include "school/tables/timetable/TableDor_RelationAlternancePeriodeCalendrierCalendrier.h"
#include "school/tables/timetable/TableDor_EtiquetteCours.h"
#include "school/tables/timetable/TableDor_RelationAssouplissementMatiereRessource.h"
#include "school/tables/lists/TableDor_Ville.h"
#include "school/tables/timetable/TableDor_Salle.h"
#include "tests/support/school/stored/core/AideTablesStockees.h"

namespace qv {
namespace test {

class TServicesEnseignementEssai : public TObjetInterfacable, public virtual IServicesConversionNet {
  QV_INTERFACES(TObjetInterfacable, IServicesConversionNet)
 public:
  TServicesEnseignementEssai() : TObjetInterfacable(true) {}

  Cardinal CreerCoordonnees(TBaseXi* ABase, const TypeCoordonnees& ACoordonnees) override {
    return ABase->ChercherTable<TXiCoordonnees>()->Creer(ACoordonnees);
  }
  Cardinal CreerAuthentifiant(TBaseXi* ABase, const TypeAuthentifiant& AAuthentifiant) override {
    return ABase->ChercherTable<TXiAuthentifiant>()->Creer(AAuthentifiant);
  }
  Cardinal CreerVille(TBaseXi* ABase, const TypeVille& AVille) override {
    if (FRefuserVilles) throw Exception(u"ville refusée");
    FVilles.push_back(AVille);
    return ABase->ChercherTable<TXiVille>()->Creer(AVille);
  }
  // Recorded, then changed on the table.
  void ModifierAuthentifiant(TBaseXi* ABase, Cardinal ANumero, const TypeAuthentifiant& AAuthentifiant) override {
    FAuthentifiantsModifies.push_back(ANumero);
    ABase->ChercherTable<TXiAuthentifiant>()->Modifier(ANumero, AAuthentifiant);
  }
  void SupprimerAuthentifiant(TBaseXi* ABase, Cardinal ANumero) override {
    ABase->ChercherTable<TXiAuthentifiant>()->Supprimer(ANumero);
  }
  void SupprimerCoordonnees(TBaseXi* ABase, Cardinal ANumero) override {
    ABase->ChercherTable<TXiCoordonnees>()->Supprimer(ANumero);
  }
  // The teacher with its own login records (own, digital workspace, teacher edition) and a
  // constraints record of the table's defaults.
  Cardinal CreerProfesseur(TBaseXi* ABase, const TypeProfesseur& AProfesseur) override {
    FProfesseurs.push_back(AProfesseur);
    auto Login = [&](TypeGenreAuthentifiant AGenre) {
      return CreerLoginPersonnelEssai(ABase, AProfesseur.Nom, AProfesseur.Prenom, AGenre);
    };
    TypeProfesseur P = AProfesseur;
    P.NumeroAuthentifiant = Login(GAut_Dorvan);
    P.NumeroAuthentifiantENT = Login(GAut_ENT);
    P.NumeroAuthentifiantDastrel = Login(GAut_Dastrel);
    auto& Contraintes = *ABase->ChercherTable<TXiContraintesProfesseur>();
    TypeContraintesProfesseur C;
    Contraintes.InitialiserContenu(C);
    P.NumeroContraintes = Contraintes.Creer(C);
    return ABase->ChercherTable<TXiProfesseur>()->Creer(P);
  }

  Cardinal CreerInspecteurPedagogique(TBaseXi* ABase, const String& ANom, const String& APrenom) override {
    auto& Table = *ABase->ChercherTable<TXiInspecteurPedagogique>();
    TypeInspecteurPedagogique I;
    Table.InitialiserContenu(I);
    I.Nom = ANom;
    I.Prenom = APrenom;
    return Table.CreerEnMemoire(&I);
  }
  // Recorded by name; created in the former teachers' table.
  Cardinal CreerProfesseurHistorique(TBaseXi* ABase, const String& ANom, const String& APrenom, Cardinal) override {
    FHistoriques.push_back(ANom);
    auto& Table = *ABase->ChercherTable<TXiProfesseurHistorique>();
    TypeProfesseurHistorique Historique;
    Table.InitialiserContenu(Historique);
    Historique.Nom = ANom;
    Historique.Prenom = APrenom;
    return Table.Creer(Historique);
  }

  Cardinal CreerEleveHistorique(TBaseXi*, const String&, const String&, TDateTime, const String&) override {
    throw Exception(u"IServiceEleveHistorique");
  }
  Cardinal CreerRelationEleveResponsable(TBaseXi*, const TypeRelationEleveResponsable&) override {
    throw Exception(u"IServiceRelationEleveResponsable");
  }
  void ModifierDestinataireInfosGenerales(TBaseXi*, Cardinal, bool) override { throw Exception(u"IServiceResponsable"); }
  Cardinal CreerFichierExterne(TBaseXi*, const String&, Cardinal, Int64, const String&) override {
    throw Exception(u"IServiceFichierExterne");
  }
  void ModifierOrigineCreationCivilite(TBaseXi*, Cardinal, TypeOrigineCreationCivilite) override {
    throw Exception(u"IServiceCivilite");
  }
  Cardinal CreerCivilite(TBaseXi*, const TypeCivilite&) override { throw Exception(u"IServiceCivilite"); }
  Cardinal CreerClasse(TBaseXi*, const String&, bool) override { throw Exception(u"IServiceClasse"); }
  Cardinal CreerClasseHistorique(TBaseXi*, const String&, Cardinal) override {
    throw Exception(u"IServiceClasseHistorique");
  }

  // The room and the site, on their tables' checked creation.
  Cardinal CreerSalle(TBaseXi* ABase, const String& ANom) override {
    auto& Table = *ABase->ChercherTable<TXiSalle>();
    TypeSalle S;
    Table.InitialiserContenu(S);
    S.Nom = ANom;
    return Table.Creer(S);
  }
  Cardinal CreerSite(TBaseXi* ABase, const TypeSite& ASite) override {
    return ABase->ChercherTable<TXiSite>()->Creer(ASite);
  }

  // A staff member with its own two login records; its function changed on the table.
  Cardinal CreerPersonnel(TBaseXi* ABase, const String& ANom, const String& APrenom) override {
    auto Login = [&](TypeGenreAuthentifiant AGenre) { return CreerLoginPersonnelEssai(ABase, ANom, APrenom, AGenre); };
    auto& Table = *ABase->ChercherTable<TXiPersonnel>();
    TypePersonnel P;
    Table.InitialiserContenu(P);
    P.Nom = ANom;
    P.Prenom = APrenom;
    P.NumeroAuthentifiant = Login(GAut_Dorvan);
    P.NumeroAuthentifiantENT = Login(GAut_ENT);
    return Table.Creer(P);
  }
  void ModifierFonctionPersonnel(TBaseXi* ABase, Cardinal ANumeroPersonnel, Cardinal ANumeroFonction) override {
    auto& Table = *ABase->ChercherTable<TXiPersonnel>();
    TypePersonnel P = Table.Lire(ANumeroPersonnel);
    P.NumeroFonction = ANumeroFonction;
    Table.Modifier(ANumeroPersonnel, P);
  }

  // The calendar period on its table.
  Cardinal CreerPeriodeCalendrier(TBaseXi* ABase, const TypePeriodeCalendrier& APeriode) override {
    return ABase->ChercherTable<TXiPeriodeCalendrier>()->Creer(APeriode);
  }
  // The relaxation on its table.
  Cardinal CreerRelationAssouplissementMatiereRessource(
      TBaseXi* ABase, const TypeRelationAssouplissementMatiereRessource& ARelation) override {
    TypeRelationAssouplissementMatiereRessource R = ARelation;
    return ABase->ChercherTable<TXiRelationAssouplissementMatiereRessource>()->Creer(R);
  }
  // The alternation links on their table.
  Cardinal CreerRelationAlternancePeriodeCalendrierCalendrier(TBaseXi* ABase, TypeOrigineCreationRAPCC AOrigine,
                                                              Cardinal ANumeroAlternance, Cardinal ANumeroPeriode,
                                                              Cardinal ANumeroCalendrier) override {
    auto& Table = *ABase->ChercherTable<TXiRelationAlternancePeriodeCalendrierCalendrier>();
    TypeRelationAlternancePeriodeCalendrierCalendrier R;
    Table.InitialiserContenu(R);
    R.OrigineCreation = AOrigine;
    R.NumeroAlternance = ANumeroAlternance;
    R.NumeroPeriodeCalendrier = ANumeroPeriode;
    R.NumeroCalendrier = ANumeroCalendrier;
    return Table.Creer(R);
  }
  void CreerAnnuellesCalendrier(TBaseXi* ABase, Cardinal ANumeroCalendrier) override {
    ABase->ChercherTable<TXiRelationAlternancePeriodeCalendrierCalendrier>()->CreerAnnuellesCalendrier(ANumeroCalendrier);
  }
  // The staff's links on their table; the member FPersonnelRefuse is refused.
  void AffecterLesResourcesAuPersonnel(TBaseXi* ABase, const TCardinalDynArray& ARessources, TypeGenreRessource AGenre,
                                       Cardinal ANumeroPersonnel) override {
    if (ANumeroPersonnel == FPersonnelRefuse) throw Exception(u"Personnel refusé");
    auto& Table = *ABase->ChercherTable<TXiRelationPersonnelRessource>();
    for (const Cardinal R : ARessources) {
      TypeRelationPersonnelRessource L;
      Table.InitialiserContenu(L);
      L.NumeroPersonnel = ANumeroPersonnel;
      L.GenreRessource = AGenre;
      L.NumeroRessource = R;
      Table.Creer(L);
    }
  }
  // The built-in course labels on their table.
  Cardinal CreerEtiquetteCours(TBaseXi* ABase, const TypeEtiquetteCours& AEtiquette) override {
    TypeEtiquetteCours E = AEtiquette;
    return ABase->ChercherTable<TXiEtiquetteCours>()->Creer(E);
  }
  void ModifierRaisonEtiquetteCours(TBaseXi* ABase, Cardinal ANumero, const String& ARaison) override {
    auto& Table = *ABase->ChercherTable<TXiEtiquetteCours>();
    TypeEtiquetteCours E = Table.Lire(ANumero);
    E.Raison = ARaison;
    Table.Modifier(ANumero, E);
  }

  // The national subject and the subject's link on their tables; the link of a subject whose
  // code is FRefuserLienDeCode refused.
  Cardinal CreerMatiereGEP(TBaseXi* ABase, const TypeMatiereGEP& AMatiereGEP) override {
    TypeMatiereGEP M = AMatiereGEP;
    return ABase->ChercherTable<TXiMatiereGEP>()->Creer(M);
  }
  Cardinal CreerRelationMatiereMatiereGEP(TBaseXi* ABase, Cardinal ANumeroMatiere, Cardinal ANumeroMatiereGEP,
                                          const String& ACodeMatiereGEP, const String& AMatriculeMatiereGEP) override {
    if (!FRefuserLienDeCode.empty() && ABase->ChercherTable<TXiMatiere>()->Lire(ANumeroMatiere).Code == FRefuserLienDeCode)
      throw Exception(u"lien refusé");
    auto& Table = *ABase->ChercherTable<TXiRelationMatiereMatiereGEP>();
    TypeRelationMatiereMatiereGEP R;
    Table.InitialiserContenu(R);
    R.NumeroMatiere = ANumeroMatiere;
    R.NumeroMatiereGEP = ANumeroMatiereGEP;
    R.CodeMatiereGEP = ACodeMatiereGEP;
    R.MatriculeMatiereGEP = AMatriculeMatiereGEP;
    return Table.Creer(R);
  }

  // The built-in categories of lesson contents on their table; an older entry's lesson content and
  // visa recorded (a content of title FRefuserTitre refused).
  Cardinal CreerCategorieCahierDeTexte(TBaseXi* ABase, const String& ALibelle) override {
    auto& Table = *ABase->ChercherTable<TXiCategorieCahierDeTexte>();
    TypeCategorieCahierDeTexte C;
    Table.InitialiserContenu(C);
    C.Libelle = ALibelle;
    return Table.Creer(C);
  }
  struct TContenuRecu {
    Cardinal Cahier, Categorie;
    String Titre, Libelle;
  };
  Cardinal CreerContenuDeCahierDeTexte(TBaseXi*, Cardinal ANumeroCahierDeTexte, Cardinal ANumeroCategorie,
                                       const String& ATitre, const String& ALibelle) override {
    if (!FRefuserTitre.empty() && ATitre == FRefuserTitre) throw Exception(u"contenu refusé");
    FContenus.push_back({ANumeroCahierDeTexte, ANumeroCategorie, ATitre, ALibelle});
    return static_cast<Cardinal>(FContenus.size());
  }
  Cardinal CreerVisaCahierDeTexte(TBaseXi*, const TypeVisaCahierDeTexte& AVisa) override {
    FVisas.push_back(AVisa);
    return static_cast<Cardinal>(FVisas.size());
  }
  // Recorded (an element of entry FRefuserCahier refused).
  struct TElementRecu {
    Cardinal Cahier;
    TypeGenreElementCDT Genre;
    Cardinal Element;
  };
  Cardinal CreerRelationCahierDeTexteElement(TBaseXi*, Cardinal ANumeroCahierDeTexte, TypeGenreElementCDT AGenre,
                                             Cardinal ANumeroElement) override {
    if (FRefuserCahier != 0 && ANumeroCahierDeTexte == FRefuserCahier) throw Exception(u"élément refusé");
    FElements.push_back({ANumeroCahierDeTexte, AGenre, ANumeroElement});
    return static_cast<Cardinal>(FElements.size());
  }

  std::vector<TContenuRecu> FContenus;
  std::vector<TypeVisaCahierDeTexte> FVisas;
  std::vector<TElementRecu> FElements;
  Cardinal FRefuserCahier = 0;
  String FRefuserTitre;
  std::vector<TypeProfesseur> FProfesseurs;
  std::vector<String> FHistoriques;
  std::vector<TypeVille> FVilles;
  std::vector<Cardinal> FAuthentifiantsModifies;
  bool FRefuserVilles = false;
  String FRefuserLienDeCode;
  Cardinal FPersonnelRefuse = 0;
};

// The stand-ins published for the life of a test.
class TServicesEnseignementPublies {
 public:
  TServicesEnseignementPublies() {
    TSingletonDictionnaireExtensions::AjouterExtension(IServicesConversionNet::IID, TRef<IInterface>(FServices));
  }
  ~TServicesEnseignementPublies() { TSingletonDictionnaireExtensions::SupprimerExtension(IServicesConversionNet::IID); }
  TServicesEnseignementPublies(const TServicesEnseignementPublies&) = delete;
  TServicesEnseignementPublies& operator=(const TServicesEnseignementPublies&) = delete;
  TServicesEnseignementEssai* operator->() const { return FServices.get(); }

 private:
  TRef<TServicesEnseignementEssai> FServices{Construire<TServicesEnseignementEssai>()};
};

}  // namespace test
}  // namespace qv
