// Stand-ins of the services that the older layouts call, published for the life of a test: they
// act on the real tables of the base (addresses, login records: a taken login refused with
// EExceptionCreationImpossible, towns) and record each history student asked for, handing out
// numbers from the history students' table; the guardian links, which have no table yet, are
// recorded and numbered in order.
#pragma once

#include "tests/support/school/stored/core/ServicesConversionRefuses.h"

#include <utility>
#include <vector>

#include "core/base/Chaines.h"
#include "core/objets/DictionnaireExtensions.h"
#include "school/stored/core/ServicesConversionNet.h"
#include "school/stored/people/OperationsTablesDirectes.h"
#include "school/tables/core/ClassesBaseXiVlt.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/communication/TableCP_FichierExterne.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/assessment/TableDor_EleveHistorique.h"
#include "school/tables/people/TableDor_RelationEleveResponsable.h"
#include "school/tables/people/TableDor_Etablissement.h"
#include "school/tables/people/TableDor_EtablissementBase.h"
#include "school/tables/lists/TableDor_Ville.h"

namespace qv {
namespace test {

// Most overrides note the request in a public list, then pass it to the table or to a shared
// operation, whose result goes back to the caller. The lists therefore tell what was asked for,
// and the base what came of it. The categories, their images, bulletins, mentions and absence
// sequences have no list: a test can check those only in the base.
class TServicesConversionEssai : public TObjetInterfacable, public virtual IServicesConversionNet {
  QV_INTERFACES(TObjetInterfacable, IServicesConversionNet)
 public:
  TServicesConversionEssai() : TObjetInterfacable(true) {}

  Cardinal CreerCoordonnees(TBaseXi* ABase, const TypeCoordonnees& ACoordonnees) override {
    // Noted before the creation, so a request that the table refuses by raising still appears in
    // the list.
    FCoordonnees.push_back(ACoordonnees);
    return ABase->ChercherTable<TXiCoordonnees>()->Creer(ACoordonnees);
  }
  Cardinal CreerEleveHistorique(TBaseXi* ABase, const String& ANom, const String& APrenom, TDateTime ADate,
                                const String& ANumeroNational) override {
    FHistoriques.push_back({ANom, APrenom, ADate, ANumeroNational});
    // Filled by position: the values must follow the order of the record's fields, the leading 0
    // standing before the name.
    TXiEleveHistorique::TEnregistrement Historique{0, ANom, APrenom, ADate, ANumeroNational};
    return ABase->ChercherTable<TXiEleveHistorique>()->Creer(Historique);
  }
  Cardinal CreerAuthentifiant(TBaseXi* ABase, const TypeAuthentifiant& AAuthentifiant) override {
    auto* Table = ABase->ChercherTable<TXiAuthentifiant>();
    // The search takes the login together with its kind and connection kind, so the same login
    // under another kind is not refused by this test.
    if (Table->ChercherParLogin(AAuthentifiant.Login, AAuthentifiant.GenreAuthentifiant, AAuthentifiant.GenreConnexion))
      throw EExceptionCreationImpossible(Table);
    // Noted only once the login is found free: "dupont" asked for twice with the same kinds leaves
    // one entry, and the second call raises.
    FAuthentifiants.push_back(AAuthentifiant);
    return Table->Creer(AAuthentifiant);
  }

  Cardinal CreerVille(TBaseXi* ABase, const TypeVille& AVille) override {
    FVilles.push_back(AVille);
    return ABase->ChercherTable<TXiVille>()->Creer(AVille);
  }
  // The links have no table yet: each is recorded and given the next number.
  Cardinal CreerRelationEleveResponsable(TBaseXi*, const TypeRelationEleveResponsable& ARelation) override {
    // The size is read after the addition, so the first link gets 1 and the second 2. Number N is
    // thus found at FRelations[N - 1], and 0 is not handed out.
    FRelations.push_back(ARelation);
    return static_cast<Cardinal>(FRelations.size());
  }
  // Nothing is changed in the base. Two calls for the same person leave two entries, in call
  // order.
  void ModifierDestinataireInfosGenerales(TBaseXi*, Cardinal AResponsable, bool ADestinataire) override {
    FDestinatairesInfosGenerales.push_back({AResponsable, ADestinataire});
  }
  // Deletions through the real tables (a referenced article refused as the table refuses it).
  void SupprimerAuthentifiant(TBaseXi* ABase, Cardinal ANumero) override {
    // Logins and addresses share this list, which keeps the order between the two kinds of
    // deletion. Deleting login 12 adds "Authentifiant 12", even if the table then refuses.
    FSuppressions.push_back(u"Authentifiant " + IntToStr(ANumero));
    ABase->ChercherTable<TXiAuthentifiant>()->Supprimer(ANumero);
  }
  void SupprimerCoordonnees(TBaseXi* ABase, Cardinal ANumero) override {
    FSuppressions.push_back(u"Coordonnees " + IntToStr(ANumero));
    ABase->ChercherTable<TXiCoordonnees>()->Supprimer(ANumero);
  }

  Cardinal CreerFichierExterne(TBaseXi* ABase, const String& ACheminRelatif, Cardinal AGenre, Int64 ATaille,
                               const String& AChecksum) override {
    // Also filled by position. The size and checksum are kept as the caller gives them; no content
    // is read here to compare them.
    TypeFichierExterne Fichier{0, AGenre, ACheminRelatif, ATaille, AChecksum};
    FFichiersExternes.push_back(Fichier);
    return ABase->ChercherTable<TXiFichierExterne>()->Creer(Fichier);
  }
  // Through the real tables; refused (raising) while FRefuserEtablissements is set.
  Cardinal CreerEtablissementBase(TBaseXi* ABase, TypeRangEtablissement ARang, const String& ANom,
                                  const String& ANumeroRNE) override {
    // The name is noted before the refusal, so a test can see that the establishment was asked for
    // even when none is created.
    FEtablissementsBase.push_back(ANom);
    if (FRefuserEtablissements) throw EExceptionCreationImpossible(ABase->ChercherTable<TXiEtablissementBase>());
    // The qualified name calls the interface's own implementation; without it the call would come
    // back to this override endlessly.
    return IServicesConversionNet::CreerEtablissementBase(ABase, ARang, ANom, ANumeroRNE);
  }
  // The civilities, classes and history classes through the real tables, each call recorded.
  void ModifierOrigineCreationCivilite(TBaseXi* ABase, Cardinal ANumero, TypeOrigineCreationCivilite AOrigine) override {
    // One list serves both civility calls, so the prefix tells them apart: "Origine 3" carries a
    // number, "Creer Mme" a name.
    FCivilites.push_back(u"Origine " + IntToStr(ANumero));
    ModifierOrigineCreationCiviliteTable(ABase, ANumero, AOrigine);
  }
  Cardinal CreerCivilite(TBaseXi* ABase, const TypeCivilite& ACivilite) override {
    FCivilites.push_back(u"Creer " + ACivilite.Nom);
    return CreerCiviliteTable(ABase, ACivilite);
  }
  Cardinal CreerClasse(TBaseXi* ABase, const String& ANom, bool ACreationClasseParDefaut) override {
    // Only the name is noted; the default-class flag is passed on but cannot be checked from the
    // list.
    FClasses.push_back(ANom);
    return CreerClasseTable(ABase, ANom, ACreationClasseParDefaut);
  }
  Cardinal CreerClasseHistorique(TBaseXi* ABase, const String& ANom, Cardinal ANumeroNiveau) override {
    FClassesHistoriques.push_back({ANom, ANumeroNiveau});
    return CreerClasseHistoriqueTable(ABase, ANom, ANumeroNiveau);
  }
  Cardinal CreerLettreType(TBaseXi* ABase, const TypeLettreTypeCP& ALettreType, const String& ANomFichier,
                           const TBytes& AContenu) override {
    FLettresTypes.push_back(ANomFichier);
    // The operation receives this object as its services, so whatever it asks through it passes by
    // these overrides and their lists.
    return CreerLettreTypeTable(ABase, *this, ALettreType, ANomFichier, AContenu);
  }
  bool ModifierFichierExterne(TBaseXi* ABase, Cardinal ANumeroFichierExterne, const TBytes& AContenu) override {
    // The number is noted whatever the outcome; the operation's result is returned unchanged.
    FFichiersExternesModifies.push_back(ANumeroFichierExterne);
    return ModifierFichierExterneTable(ABase, ANumeroFichierExterne, AContenu);
  }
  Cardinal CreerInternetCategorie(TBaseXi* ABase, const String& ANom, bool AAvecReponse, bool APubliee) override {
    return CreerInternetCategorieTable(ABase, ANom, AAvecReponse, APubliee);
  }
  void CreerImageInternetCategorie(TBaseXi* ABase, Cardinal ANumeroCategorie, const TBytes& AImage) override {
    CreerImageInternetCategorieTable(ABase, *this, ANumeroCategorie, AImage);
  }
  Cardinal CreerBulletin(TBaseXi* ABase, const String& ANom) override { return CreerBulletinTable(ABase, ANom); }
  Cardinal CreerMention(TBaseXi* ABase, const String& ALibelle) override { return CreerMentionTable(ABase, ALibelle); }
  Cardinal CreerSequenceAbsence(TBaseXi* ABase, const String& ACode, const String& AChaineHeureDebut,
                                const String& AChaineHeureFin, Byte AGenre) override {
    return CreerSequenceAbsenceTable(ABase, ACode, AChaineHeureDebut, AChaineHeureFin, AGenre);
  }

  // One request as received, in the order used by the braces in CreerEleveHistorique. The number
  // handed out is not kept.
  struct THistorique {
    String Nom, Prenom;
    TDateTime Date;
    String NumeroNational;
  };
  // Entries stay in call order and nothing here clears them: an object used for two conversions
  // holds the requests of both.
  std::vector<TypeCoordonnees> FCoordonnees;
  std::vector<THistorique> FHistoriques;
  std::vector<TypeAuthentifiant> FAuthentifiants;
  std::vector<TypeVille> FVilles;
  std::vector<TypeRelationEleveResponsable> FRelations;
  std::vector<std::pair<Cardinal, bool>> FDestinatairesInfosGenerales;
  std::vector<String> FSuppressions;
  std::vector<TypeFichierExterne> FFichiersExternes;
  std::vector<String> FEtablissementsBase;
  // A single switch for both kinds of establishment, since the derived class reads it too. A test
  // may set it between two calls to refuse only the later ones.
  bool FRefuserEtablissements = false;
  std::vector<String> FCivilites;
  std::vector<String> FClasses;
  std::vector<std::pair<String, Cardinal>> FClassesHistoriques;
  std::vector<String> FLettresTypes;
  std::vector<Cardinal> FFichiersExternesModifies;
};

// The establishments' services: the address changes recorded; a creation refused on demand.
class TServicesEtablissementEssai : public TServicesConversionEssai {
 public:
  Cardinal CreerEtablissement(TBaseXi* ABase, const TypeEtablissement& AEtablissement) override {
    // Unlike CreerEtablissementBase, nothing is noted here: a refusal shows only through the
    // exception.
    if (FRefuserEtablissements) throw EExceptionCreationImpossible(ABase->ChercherTable<TXiEtablissement>());
    return IServicesConversionNet::CreerEtablissement(ABase, AEtablissement);
  }
  void ModifierCoordonneesEtablissement(TBaseXi*, Cardinal ANumero, const TypeCoordonneesEtablissement& C) override {
    // The change is only noted with the establishment's number; the article in the base keeps its
    // address.
    FCoordonneesEtablissement.push_back({ANumero, C});
  }
  std::vector<std::pair<Cardinal, TypeCoordonneesEtablissement>> FCoordonneesEtablissement;
};

using TServicesConversionPublies = TPublicationServicesConversion<TServicesConversionEssai>;

}  // namespace test
}  // namespace qv
