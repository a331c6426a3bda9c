// The composite fields of imports/product/UtilitaireDor_Import.h: the contact and guardian
// groups, their view entries and the guarded rewrite of a guardian.
#include "imports/product/UtilitaireDor_Import.h"

#include "core/base/ResourceString.h"
#include "school/services/core/AideServicesVlt.h"
#include "school/services/people/I_ServiceResponsable.h"
#include "school/services/people/VltResponsable.h"
#include "school/tables/people/TableDor_Authentifiant.h"
#include "school/tables/people/TableDor_RelationEleveResponsable.h"
#include "school/tables/people/TableDor_Responsable.h"

namespace qv {

// ---- View entries ----------------------------------------------------------------------------

namespace {

QV_RESOURCESTRING(SVueAdresse1, u"Adresse 1")
QV_RESOURCESTRING(SVueAdresse2, u"Adresse 2")
QV_RESOURCESTRING(SVueAdresse3, u"Adresse 3")
QV_RESOURCESTRING(SVueAdresse4, u"Adresse 4")
QV_RESOURCESTRING(SVueCodePostal, u"Code postal")
QV_RESOURCESTRING(SVueVille, u"Ville")
QV_RESOURCESTRING(SVueDepartement, u"Département")
QV_RESOURCESTRING(SVueDeptCode, u"Code")
QV_RESOURCESTRING(SVueDeptLib, u"Libellé")
QV_RESOURCESTRING(SVuePays, u"Pays")
QV_RESOURCESTRING(SVueEmail, u"Adresse e-mail")
QV_RESOURCESTRING(SVueTel, u"Téléphone fixe")
QV_RESOURCESTRING(SVueIndic, u"Indicatif téléphonique")
QV_RESOURCESTRING(SVuePortable, u"Téléphone portable")
QV_RESOURCESTRING(SVueAvecSMS, u"Accepte les SMS")
QV_RESOURCESTRING(SVuePortIndic, u"Portable avec indicatif")
QV_RESOURCESTRING(SVueBureau, u"Téléphone Bureau")
QV_RESOURCESTRING(SVueFax, u"Fax")
QV_RESOURCESTRING(SVueAvecMail, u"Accepte les eMail")
QV_RESOURCESTRING(SVueAdrPrivee, u"Adresse privée")

QV_RESOURCESTRING(SVueCivilite, u"Civilité")
QV_RESOURCESTRING(SVueNom, u"Nom")
QV_RESOURCESTRING(SVuePrenom, u"Prénom")
QV_RESOURCESTRING(SVueSituation, u"Situation")
QV_RESOURCESTRING(SVueSituLib, u"Situation (Libellé)")
QV_RESOURCESTRING(SVueSituCode, u"Situation (Code)")
QV_RESOURCESTRING(SVueProfession, u"Profession")
QV_RESOURCESTRING(SVueProfLib, u"Profession (Libellé)")
QV_RESOURCESTRING(SVueProfCode, u"Profession (Code)")
QV_RESOURCESTRING(SVueCoord, u"Coord.")
QV_RESOURCESTRING(SVueParente, u"Lien de parenté")
QV_RESOURCESTRING(SVueParentLib, u"Lien de parenté (Libellé)")
QV_RESOURCESTRING(SVueParentCode, u"Lien de parenté (Code)")
QV_RESOURCESTRING(SVueCourrier, u"Destinataires des courriers")
QV_RESOURCESTRING(SVueUID, u"Identifiant de connexion")
QV_RESOURCESTRING(SVueMDP, u"Mot De Passe")
QV_RESOURCESTRING(SVueUIDENT, u"Identifiant VELTRAC")
QV_RESOURCESTRING(SVueCAS, u"Identifiant CAS")

QV_RESOURCESTRING(SVueLEMail, u"Adresse Mail")
QV_RESOURCESTRING(SVueLEMdp, u"Mot de passe")
QV_RESOURCESTRING(SVueLEEtat, u"Etat")

const std::vector<TypeViewImportExportPRS>& VueCoordonnees() {
  static const std::vector<TypeViewImportExportPRS> V{
      {u"ADRESSE1", &SVueAdresse1, 32},  {u"ADRESSE2", &SVueAdresse2, 32},   {u"ADRESSE3", &SVueAdresse3, 32},
      {u"ADRESSE4", &SVueAdresse4, 32},  {u"CODEPOSTAL", &SVueCodePostal, 10}, {u"VILLE", &SVueVille, 30},
      {u"Departement", &SVueDepartement, 0}, {u"DeptCode", &SVueDeptCode, 3}, {u"DeptLib", &SVueDeptLib, 30},
      {u"PAYS", &SVuePays, 30},          {u"EMAIL", &SVueEmail, 60},          {u"TEL", &SVueTel, 20},
      {u"INDIC", &SVueIndic, 20},        {u"PORTABLE", &SVuePortable, 20},    {u"AvecSMS", &SVueAvecSMS, 6},
      {u"PORTINDIC", &SVuePortIndic, 20}, {u"BUREAU", &SVueBureau, 20},       {u"FAX", &SVueFax, 20},
      {u"AvecMail", &SVueAvecMail, 6},   {u"AdrPrivee", &SVueAdrPrivee, 6},
  };
  return V;
}

const std::vector<TypeViewImportExportPRS>& VueResponsable() {
  static const std::vector<TypeViewImportExportPRS> V{
      {u"CIVILITE", &SVueCivilite, 20},     {u"NOM", &SVueNom, 25},
      {u"PRENOM", &SVuePrenom, 25},         {u"SITUATION", &SVueSituation, 40},
      {u"SITULIB", &SVueSituLib, 40},       {u"SITUCODE", &SVueSituCode, 2},
      {u"PROFESSION", &SVueProfession, 40}, {u"PROFLIB", &SVueProfLib, 40},
      {u"PROFCODE", &SVueProfCode, 2},      {u"COORD", &SVueCoord, 0},
      {u"PARENTE", &SVueParente, 40},       {u"PARENTLIB", &SVueParentLib, 40},
      {u"PARENTCODE", &SVueParentCode, 1},  {u"COURRIER", &SVueCourrier, 6},
      {u"UID", &SVueUID, 32},               {u"MDP", &SVueMDP, 12},
      {u"UIDENT", &SVueUIDENT, 32},         {u"CAS", &SVueCAS, 32},
  };
  return V;
}

const std::vector<TypeViewImportExportPRS>& VueDozeZod() {
  static const std::vector<TypeViewImportExportPRS> V{
      {u"LE_Mail", &SVueLEMail, 60}, {u"LE_Mdp", &SVueLEMdp, 12}, {u"LE_Etat", &SVueLEEtat, 30}};
  return V;
}

// The label of a group's entry.
String LibelleEntree(const std::vector<TypeViewImportExportPRS>& AVue, StringView AEntree) {
  for (const auto& E : AVue)
    if (E.NomRef == AEntree) return E.NomAffichage ? Texte(*E.NomAffichage) : String();
  return {};
}

}  // namespace

void InsererEntreesVue(StringView ANomRepere, StringView ASuffixe, const TListeViewImportExportChamps& AListe,
                       TListeViewImportExportChamps& AResultat, std::span<const TypeViewImportExportPRS> ATable) {
  TListeViewImportExportChamps Resultat;
  Resultat.reserve(AListe.size() + ATable.size());
  Boolean Insere = false;
  for (const auto& E : AListe) {
    Resultat.push_back(E);
    if (Insere || E.NomRef != ANomRepere) continue;
    Insere = true;
    for (const auto& T : ATable) Resultat.push_back({T.NomRef + String(ASuffixe), T.NomAffichage, T.TailleFixe});
  }
  AResultat = std::move(Resultat);
}

void InsererCoordonneesVue(StringView ANomRepere, const TListeViewImportExportChamps& AListe,
                           TListeViewImportExportChamps& AResultat) {
  InsererCoordonneesVue(ANomRepere, u"", AListe, AResultat);
}

void InsererCoordonneesVue(StringView ANomRepere, StringView ASuffixe, const TListeViewImportExportChamps& AListe,
                           TListeViewImportExportChamps& AResultat) {
  InsererEntreesVue(ANomRepere, ASuffixe, AListe, AResultat, VueCoordonnees());
}

void InsererResponsableVue(StringView ANomRepere, StringView ASuffixe, const TListeViewImportExportChamps& AListe,
                           TListeViewImportExportChamps& AResultat) {
  InsererEntreesVue(ANomRepere, ASuffixe, AListe, AResultat, VueResponsable());
  InsererCoordonneesVue(u"COORD" + String(ASuffixe), ASuffixe, AResultat, AResultat);
}

void InsererDozeZodVue(StringView ANomRepere, const TListeViewImportExportChamps& AListe,
                       TListeViewImportExportChamps& AResultat) {
  InsererEntreesVue(ANomRepere, u"", AListe, AResultat, VueDozeZod());
}

// ---- Contact field ---------------------------------------------------------------------------

namespace {

Boolean Donne(const TCorrespondanceImport& ACorresp, const TChampImport* AChamp) {
  return AChamp != nullptr && ACorresp.ConcerneChamp(AChamp) && AChamp->ValeurEstRenseignee();
}

const String& TexteDe(const TChampImport* AChamp) { return static_cast<const TChampImportString*>(AChamp)->FVal; }
Boolean BooleenDe(const TChampImport* AChamp) { return static_cast<const TChampImportBoolean*>(AChamp)->FVal; }

// The contact fields that the merge compares, with the entry that writes each.
Boolean CoordonneesDifferentes(const TypeCoordonnees& A, const TypeCoordonnees& B) {
  return A.Adresse1 != B.Adresse1 || A.Adresse2 != B.Adresse2 || A.Adresse3 != B.Adresse3 || A.Adresse4 != B.Adresse4 ||
         A.CodePostal != B.CodePostal || A.NumeroVille != B.NumeroVille || A.NumeroDepartement != B.NumeroDepartement ||
         A.NumeroPays != B.NumeroPays || A.TelephoneFixe != B.TelephoneFixe ||
         A.TelephonePortable.Numero != B.TelephonePortable.Numero ||
         A.TelephonePortable.Indicatif != B.TelephonePortable.Indicatif || A.AutreTelephone != B.AutreTelephone ||
         A.Email != B.Email || A.SMSAutorise != B.SMSAutorise || A.EmailAutorise != B.EmailAutorise ||
         A.AdressePrivee != B.AdressePrivee;
}

// Whether the field that the entry writes differs between the two records.
Boolean CibleDifferente(StringView AEntree, const TypeCoordonnees& A, const TypeCoordonnees& B) {
  if (AEntree == u"ADRESSE1") return A.Adresse1 != B.Adresse1;
  if (AEntree == u"ADRESSE2") return A.Adresse2 != B.Adresse2;
  if (AEntree == u"ADRESSE3") return A.Adresse3 != B.Adresse3;
  if (AEntree == u"ADRESSE4") return A.Adresse4 != B.Adresse4;
  if (AEntree == u"CODEPOSTAL") return A.CodePostal != B.CodePostal;
  if (AEntree == u"VILLE") return A.NumeroVille != B.NumeroVille;
  if (AEntree == u"Departement") return A.NumeroDepartement != B.NumeroDepartement;
  if (AEntree == u"PAYS") return A.NumeroPays != B.NumeroPays;
  if (AEntree == u"TEL") return A.TelephoneFixe != B.TelephoneFixe;
  if (AEntree == u"PORTABLE") return A.TelephonePortable.Numero != B.TelephonePortable.Numero;
  if (AEntree == u"INDIC") return A.TelephonePortable.Indicatif != B.TelephonePortable.Indicatif;
  if (AEntree == u"BUREAU" || AEntree == u"FAX") return A.AutreTelephone != B.AutreTelephone;
  if (AEntree == u"AvecSMS") return A.SMSAutorise != B.SMSAutorise;
  if (AEntree == u"EMAIL") return A.Email != B.Email;
  if (AEntree == u"AvecMail") return A.EmailAutorise != B.EmailAutorise;
  if (AEntree == u"AdrPrivee") return A.AdressePrivee != B.AdressePrivee;
  return false;
}

void LireCoordonneesStockees(Cardinal ANumero, TypeCoordonnees& ACoordonnees) {
  LireCoordonneesOuDefaut(TableCourante<TXiCoordonnees>(), ANumero, ACoordonnees);
}

}  // namespace

TChampImportCoordonnees::TChampImportCoordonnees(String ANom, Boolean AObligatoire, TSetChampsCoordonnees AChamps)
    : TChampImportCoordonnees(std::move(ANom), String(), AObligatoire, AChamps) {}

TChampImportCoordonnees::TChampImportCoordonnees(String ANom, String ASuffixe, Boolean AObligatoire,
                                                 TSetChampsCoordonnees AChamps)
    : TChampImportInteger(std::move(ANom), AObligatoire), FSuffixe(std::move(ASuffixe)), FChamps(AChamps) {
  const auto Nom = [this](StringView AEntree) { return String(AEntree) + FSuffixe; };
  const auto Texte = [&](StringView AEntree, Boolean AObligatoireTexte, Integer ATaille) {
    Ajouter(AEntree, new TChampImportString(Nom(AEntree), AObligatoireTexte, ATaille));
  };
  const auto Telephone = [&](StringView AEntree) { Ajouter(AEntree, new TChampImportTelephone(Nom(AEntree), false, 20)); };
  const auto Booleen = [&](StringView AEntree) { Ajouter(AEntree, new TChampImportBoolean(Nom(AEntree), false)); };
  if (AChamps.Contient(tcoordAdresse)) {
    Texte(u"ADRESSE1", AObligatoire, 32);
    Texte(u"ADRESSE2", false, 32);
    Texte(u"ADRESSE3", false, 32);
    Texte(u"ADRESSE4", false, 32);
    Texte(u"CODEPOSTAL", AObligatoire, 10);
    Texte(u"VILLE", AObligatoire, 30);
  }
  if (AChamps.Contient(tcoordDepartement)) {
    auto* Departement = new TChampImportInteger(Nom(u"Departement"), false);
    FDeptCode = new TChampImportString(Nom(u"DeptCode"), true, 3);
    FDeptLib = new TChampImportString(Nom(u"DeptLib"), false, 30);
    Departement->AddSousChamp(FDeptCode);
    Departement->AddSousChamp(FDeptLib);
    Ajouter(u"Departement", Departement);
  }
  if (AChamps.Contient(tcoordPays)) Texte(u"PAYS", false, 30);
  if (AChamps.Contient(tcoordFixe)) Telephone(u"TEL");
  if (AChamps.Contient(tcoordPortable)) Telephone(u"PORTABLE");
  if (AChamps.Contient(tcoordIndicatif)) Telephone(u"INDIC");
  if (AChamps.Contient(tcoordTelBureau)) Telephone(u"BUREAU");
  if (AChamps.Contient(tcoordFax)) Telephone(u"FAX");
  if (AChamps.Contient(tcoordAccepteSMS)) Booleen(u"AvecSMS");
  if (AChamps.Contient(tcoordEmail)) Texte(u"EMAIL", false, 60);
  // An empty cell in a mapped column withdraws the permission, as for the other two.
  if (AChamps.Contient(tcoordAccepteMail)) Booleen(u"AvecMail");
  if (AChamps.Contient(tcoordAdrPrivee)) Booleen(u"AdrPrivee");
}

TChampImport* TChampImportCoordonnees::Ajouter(StringView AEntree, TChampImport* AChamp) {
  AddSousChamp(AChamp);
  FParties.push_back({AEntree, AChamp});
  return AChamp;
}

TChampImport* TChampImportCoordonnees::SousChamp(StringView AEntree) const {
  for (const auto& P : FParties)
    if (P.FEntree == AEntree) return P.FChamp;
  return nullptr;
}

String TChampImportCoordonnees::GetAdresse1() const {
  const TChampImport* C = SousChamp(u"ADRESSE1");
  return C && C->ValeurEstRenseignee() ? TexteDe(C) : String();
}

Boolean TChampImportCoordonnees::MettreAJourLesCoordonnees(const TCorrespondanceImport& ACorresp, Cardinal ANoCoordonnee,
                                                           TypeCoordonnees& ACoord, TypeListeString& AAutresCrees) {
  AAutresCrees.Initialiser();
  TypeCoordonnees Stocke;
  LireCoordonneesStockees(ANoCoordonnee, Stocke);
  ACoord = Stocke;
  Boolean AvecMailAssocie = false;
  for (const auto& Partie : FParties) {
    const StringView Entree = Partie.FEntree;
    const TChampImport* Champ = Partie.FChamp;
    if (!ACorresp.ConcerneChamp(Champ)) continue;
    const Boolean Rempli = Champ->ValeurEstRenseignee();
    const auto Remplacer = [&](String& ACible) {
      if (Rempli) ACible = TexteDe(Champ);
    };
    Boolean Cree = false;
    if (Entree == u"ADRESSE1") Remplacer(ACoord.Adresse1);
    else if (Entree == u"ADRESSE2") Remplacer(ACoord.Adresse2);
    else if (Entree == u"ADRESSE3") Remplacer(ACoord.Adresse3);
    else if (Entree == u"ADRESSE4") Remplacer(ACoord.Adresse4);
    else if (Entree == u"CODEPOSTAL") Remplacer(ACoord.CodePostal);
    else if (Entree == u"EMAIL") Remplacer(ACoord.Email);
    else if (Entree == u"TEL") Remplacer(ACoord.TelephoneFixe);
    else if (Entree == u"PORTABLE") Remplacer(ACoord.TelephonePortable.Numero);
    else if (Entree == u"INDIC") Remplacer(ACoord.TelephonePortable.Indicatif);
    else if (Entree == u"BUREAU" || Entree == u"FAX") Remplacer(ACoord.AutreTelephone);
    else if (Entree == u"VILLE") {
      if (Rempli) {
        ACoord.NumeroVille = ChercherOuCreerVilleImport(TexteDe(Champ), Cree);
        if (Cree) AAutresCrees.Ajouter(u"Ville");
      }
    } else if (Entree == u"PAYS") {
      if (Rempli) {
        ACoord.NumeroPays = ChercherOuCreerPaysImport(TexteDe(Champ), Cree);
        if (Cree) AAutresCrees.Ajouter(u"Pays");
      }
    } else if (Entree == u"Departement") {
      if (Donne(ACorresp, FDeptCode))
        ACoord.NumeroDepartement =
            ChercherOuCreerDepartementImport(FDeptCode->FVal, Donne(ACorresp, FDeptLib) ? FDeptLib->FVal : String());
    } else if (Entree == u"AvecSMS") {
      ACoord.SMSAutorise = BooleenDe(Champ);
    } else if (Entree == u"AvecMail") {
      AvecMailAssocie = true;
      ACoord.EmailAutorise = BooleenDe(Champ);
    } else if (Entree == u"AdrPrivee") {
      ACoord.AdressePrivee = BooleenDe(Champ);
    }
  }
  if (!AvecMailAssocie) {
    if (Stocke.Email.empty())
      ACoord.EmailAutorise = !ACoord.Email.empty();
    else if (ACoord.Email.empty())
      ACoord.EmailAutorise = false;
  }
  return CoordonneesDifferentes(ACoord, Stocke);
}

void TChampImportCoordonnees::RapportDefinition(const TCorrespondanceImport& ACorresp, TListeChampRapport& AListe,
                                                Boolean ALaDefinition) const {
  for (const auto& E : VueCoordonnees()) {
    const TChampImport* C = SousChamp(E.NomRef);
    if (C == nullptr || !ACorresp.ConcerneChamp(C)) continue;
    if (ALaDefinition)
      AListe.Ajouter(E.NomRef, E.NomAffichage ? Texte(*E.NomAffichage) : String());
    else
      AListe.Ajouter(C->Nom(), C->StrValeur(), false);
  }
}

void TChampImportCoordonnees::RapportDeModification(const TCorrespondanceImport& ACorresp, Cardinal ANoCoordonnee,
                                                    const TypeCoordonnees& ACoord, TListeChampRapport& AListe) const {
  TypeCoordonnees Stocke;
  LireCoordonneesStockees(ANoCoordonnee, Stocke);
  for (const auto& [Entree, Champ] : FParties)
    if (ACorresp.ConcerneChamp(Champ)) AListe.Ajouter(Champ->Nom(), Champ->StrValeur(), CibleDifferente(Entree, ACoord, Stocke));
}

// ---- Guardian field --------------------------------------------------------------------------

Boolean ModifierResponsableSurModeleAvecCoordonnees(Cardinal ANumeroResponsable, const TypeResponsable& AResponsable,
                                                    const TypeCoordonnees& ACoordonnees) {
  return AppelServiceVlt<IServiceResponsable>(
      [&](IServiceResponsable& S) { S.ModifierSurModeleAvecCoordonnees(ANumeroResponsable, AResponsable, ACoordonnees); });
}

TChampImportResponsable::TChampImportResponsable(String ANom, Boolean AObligatoire, TSetChampsResponsable AChamps)
    : TChampImportResponsable(std::move(ANom), String(), AObligatoire, AChamps) {}

template <class T>
T* TChampImportResponsable::Ajouter(StringView AEntree, T* AChamp) {
  AddSousChamp(AChamp);
  FParties.emplace_back(AEntree, AChamp);
  return AChamp;
}

TChampImportResponsable::TChampImportResponsable(String ANom, String ASuffixe, Boolean AObligatoire,
                                                 TSetChampsResponsable AChamps)
    : TChampImportInteger(std::move(ANom), AObligatoire), FSuffixe(std::move(ASuffixe)), Champs(AChamps) {
  const auto Texte = [this](StringView AEntree, Boolean AObligatoireTexte, Integer ATaille) {
    return Ajouter(AEntree, new TChampImportString(String(AEntree) + FSuffixe, AObligatoireTexte, ATaille));
  };
  if (AChamps.Contient(trespCivilite)) FCivilite = Texte(u"CIVILITE", false, 20);
  FNomResponsable = Texte(u"NOM", true, 25);
  FPrenom = Texte(u"PRENOM", false, 25);
  TSetChampsCoordonnees Parties{tcoordAdresse, tcoordPays,          tcoordFixe,      tcoordPortable,
                                tcoordIndicatif, tcoordPortableIndic, tcoordTelBureau, tcoordEmail};
  if (AChamps.Contient(trespCoordAccepteSMS)) Parties.Inclure(tcoordAccepteSMS);
  if (AChamps.Contient(trespCoordAdrPrivee)) Parties.Inclure(tcoordAdrPrivee);
  if (AChamps.Contient(trespCoordDepartement)) Parties.Inclure(tcoordDepartement);
  FCoordonnees = Ajouter(u"COORD", new TChampImportCoordonnees(u"COORD" + FSuffixe, FSuffixe, false, Parties));
  if (AChamps.Contient(trespAvecCode)) {
    FSituation = Texte(u"SITULIB", false, 40);
    FSituation_Code = Texte(u"SITUCODE", false, 2);
    FProfession = Texte(u"PROFLIB", false, 40);
    FProfession_Code = Texte(u"PROFCODE", false, 2);
    if (AChamps.Contient(trespParente)) {
      FLienParente = Texte(u"PARENTLIB", false, 40);
      FLienParente_Code = Texte(u"PARENTCODE", false, 1);
    }
  } else {
    FSituation = Texte(u"SITUATION", false, 40);
    FProfession = Texte(u"PROFESSION", false, 40);
    if (AChamps.Contient(trespParente)) FLienParente = Texte(u"PARENTE", false, 40);
  }
  if (AChamps.Contient(trespAccepteCourrier))
    FCourrier = Ajouter(u"COURRIER", new TChampImportBoolean(u"COURRIER" + FSuffixe, false));
  if (AChamps.Contient(trespLogin)) {
    FLogin = Texte(u"UID", false, 32);
    FMdp = Texte(u"MDP", false, 12);
  }
  if (AChamps.Contient(trespLoginENT)) FLoginENT = Texte(u"UIDENT", false, 32);
  if (AChamps.Contient(trespCAS)) FCAS = Texte(u"CAS", false, 32);
}

Boolean TChampImportResponsable::ValeurEstRenseignee() const {
  return FNomResponsable != nullptr && FNomResponsable->ValeurEstRenseignee();
}

namespace {
// The logins and the password, whose values no report shows.
Boolean EstIdentifiant(StringView AEntree) {
  return AEntree == u"UID" || AEntree == u"MDP" || AEntree == u"UIDENT" || AEntree == u"CAS";
}
}  // namespace

void TChampImportResponsable::RapportDefinition(const TCorrespondanceImport& ACorresp, TListeChampRapport& AListe,
                                                Boolean ALaDefinition) const {
  for (const auto& E : VueResponsable())
    for (const auto& [Entree, Champ] : FParties) {
      if (Entree != E.NomRef || !ACorresp.ConcerneChamp(Champ)) continue;
      if (Champ == FCoordonnees)
        FCoordonnees->RapportDefinition(ACorresp, AListe, ALaDefinition);
      else if (ALaDefinition)
        AListe.Ajouter(E.NomRef, LibelleEntree(VueResponsable(), E.NomRef));
      else
        AListe.Ajouter(Champ->Nom(), EstIdentifiant(Entree) ? String() : Champ->StrValeur(), false);
    }
}

Boolean TChampImportResponsable::MettreAJourCoordonneesProfessionSituation(const TCorrespondanceImport& ACorresp,
                                                                            TypeResponsable& AResponsable,
                                                                            TypeCoordonnees& ACoordResp,
                                                                            TypeListeString& AAutresCrees) {
  TypeListeString Autres;
  Boolean Change = FCoordonnees->MettreAJourLesCoordonnees(ACorresp, AResponsable.NumeroCoordonnees, ACoordResp, Autres);
  AAutresCrees.AjouterListe(Autres);
  const auto Code = [&](const TChampImportString* AChamp) {
    return Champs.Contient(trespAvecCode) && Donne(ACorresp, AChamp) ? AChamp->FVal : String();
  };
  Boolean Cree = false;
  if (Donne(ACorresp, FProfession)) {
    const Cardinal N = ChercherOuCreerProfessionImport(FProfession->FVal, Code(FProfession_Code), Cree);
    if (Cree) AAutresCrees.Ajouter(u"Profession");
    Change = Change || N != AResponsable.NumeroProfession;
    AResponsable.NumeroProfession = N;
  }
  if (Donne(ACorresp, FSituation)) {
    const Cardinal N = ChercherOuCreerSituationImport(FSituation->FVal, Code(FSituation_Code), Cree);
    if (Cree) AAutresCrees.Ajouter(u"Situation");
    Change = Change || N != AResponsable.NumeroSituation;
    AResponsable.NumeroSituation = N;
  }
  return Change;
}

namespace {

// The guardian's stored credential of that kind; a fresh guardian's one when he has none.
void LireAuthentifiant(TXiAuthentifiant* ATable, Cardinal ANumero, TypeGenreAuthentifiant AGenre,
                       TypeAuthentifiant& AAuthentifiant) {
  if (ATable && ANumero != 0 && ATable->LireSiExiste(ANumero, AAuthentifiant)) return;
  if (ATable)
    ATable->InitialiserAuthentifiant(AGenre, GConnex_Resp, AAuthentifiant);
  else
    AAuthentifiant = TypeAuthentifiant{};
}

}  // namespace

Boolean TChampImportResponsable::ChercherOuCreerUnResponsable(
    const TCorrespondanceImport& ACorresp, Cardinal ANoEleve, Boolean AAutoriseCreation, Cardinal& ANumResponsable,
    Cardinal& ANumParente, TypeResponsable& AResponsable, TypeCoordonnees& ACoordResp, TypeAuthentifiant& AAuthentifiant,
    TypeAuthentifiant& AAuthentifiantENT, TypeAuthentifiant& AAuthentifiantCAS, Boolean& AEstCree,
    TypeListeString& AAutresCrees) {
  AAutresCrees.Initialiser();
  AEstCree = false;
  ANumResponsable = 0;
  ANumParente = 0;
  TXiResponsable* Responsables = TableCourante<TXiResponsable>();
  TXiAuthentifiant* Authentifiants = TableCourante<TXiAuthentifiant>();
  if (!Responsables) return false;
  const String& Nom = FNomResponsable->FVal;
  const String Prenoms = Donne(ACorresp, FPrenom) ? FPrenom->FVal : String();

  // 1. The title.
  Boolean Cree = false;
  const Boolean AvecCivilite = Donne(ACorresp, FCivilite);
  Cardinal Civilite = 0;
  if (AvecCivilite) {
    Civilite = ChercherOuCreerCiviliteImport(FCivilite->FVal, Cree);
    if (Cree) AAutresCrees.Ajouter(u"Civilite");
  }

  // 2, 3. The guardian: by names, title and first address line ignoring case and accents; else
  // exactly without title, or among the student's guardians of those names.
  const String Adresse1 = FCoordonnees->GetAdresse1();
  Cardinal N = Responsables->GetNumeroParNomPrenomsCiviliteAdresse(Nom, Prenoms, Adresse1, Civilite, true);
  if (N == 0) {
    const Cardinal SansCivilite = Responsables->GetNumeroParNomPrenomsCiviliteAdresse(Nom, Prenoms, Adresse1, 0, false);
    Cardinal Lie = 0;
    if (const auto* Relations = TableCourante<TXiRelationEleveResponsable>(); Relations && ANoEleve != 0)
      for (const Cardinal R : Responsables->GetListeNumerosParNomPrenoms(Nom, Prenoms, false)) {
        if (!Relations->SontLies(ANoEleve, R)) continue;
        Lie = R;
        if (Responsables->Lire(R).NumeroCivilite == Civilite) break;
      }
    if (Trim(Prenoms).empty() && Civilite != 0)
      N = Lie != 0 ? Lie : SansCivilite;
    else
      N = SansCivilite != 0 ? SansCivilite : Lie;
  }

  // 4, 5. His record and credentials, or a new guardian's.
  if (N != 0) {
    Responsables->Lire(N, AResponsable);
    LireAuthentifiant(Authentifiants, AResponsable.NumeroAuthentifiant, GAut_Dorvan, AAuthentifiant);
    LireAuthentifiant(Authentifiants, AResponsable.NumeroAuthentifiantENT, GAut_ENT, AAuthentifiantENT);
    LireAuthentifiant(Authentifiants, AResponsable.NumeroAuthentifiantCAS, GAut_CAS, AAuthentifiantCAS);
  } else {
    AEstCree = true;
    Responsables->InitialiserContenu(AResponsable);
    AResponsable.Nom = Nom;
    AResponsable.Prenoms = Prenoms;
    LireAuthentifiant(Authentifiants, 0, GAut_Dorvan, AAuthentifiant);
    LireAuthentifiant(Authentifiants, 0, GAut_ENT, AAuthentifiantENT);
    LireAuthentifiant(Authentifiants, 0, GAut_CAS, AAuthentifiantCAS);
  }
  ANumResponsable = N;

  // 6. Identity: the title the row gives, the first names it gives.
  Boolean IdentiteChangee = false;
  if (AvecCivilite && AResponsable.NumeroCivilite != Civilite) {
    AResponsable.NumeroCivilite = Civilite;
    IdentiteChangee = true;
  }
  if (!Prenoms.empty() && AResponsable.Prenoms != Prenoms) {
    AResponsable.Prenoms = Prenoms;
    IdentiteChangee = true;
  }

  // 7. Kinship.
  if (Champs.Contient(trespParente) && Donne(ACorresp, FLienParente)) {
    const String Code = Donne(ACorresp, FLienParente_Code) ? FLienParente_Code->FVal : String();
    ANumParente = ChercherOuCreerLienParenteImport(FLienParente->FVal, Code, Cree);
    if (Cree) AAutresCrees.Ajouter(u"Parente");
  }

  // 8. Contact, profession, situation.
  const Boolean DetailsChanges = MettreAJourCoordonneesProfessionSituation(ACorresp, AResponsable, ACoordResp, AAutresCrees);

  // 9. The guardian written.
  Boolean Resultat = ANumResponsable != 0;
  if (AAutoriseCreation) {
    if (AEstCree)
      Resultat = CreerResponsableParService(AResponsable, ACoordResp, ANumResponsable) && ANumResponsable != 0;
    else if (IdentiteChangee || DetailsChanges)
      Resultat = ModifierResponsableSurModeleAvecCoordonnees(ANumResponsable, AResponsable, ACoordResp);
  }

  // 10, 11. The credentials the row gives.
  const auto Login = [&](const TChampImportString* AChamp, TypeAuthentifiant& AAuthentifiantLigne) {
    if (!Donne(ACorresp, AChamp)) return false;
    AAuthentifiantLigne.Login.SetValeur(AChamp->FVal);
    return true;
  };
  Boolean AvecLogin = false, AvecLoginENT = false, AvecCAS = false;
  if (Champs.Contient(trespLogin)) {
    AvecLogin = Login(FLogin, AAuthentifiant);
    if (Donne(ACorresp, FMdp)) {
      AAuthentifiant.MotDePasse.SetValeurMajuscules(FMdp->FVal);
      AvecLogin = true;
    }
  }
  if (Champs.Contient(trespLoginENT)) AvecLoginENT = Login(FLoginENT, AAuthentifiantENT);
  if (Champs.Contient(trespCAS)) AvecCAS = Login(FCAS, AAuthentifiantCAS);

  // A credential is written where the row changed the stored one (for a guardian just created,
  // the one his creation gave him); a refusal is ignored.
  if (AAutoriseCreation && ANumResponsable != 0 && (AvecLogin || AvecLoginENT || AvecCAS)) {
    TypeResponsable Stocke;
    if (Responsables->LireSiExiste(ANumResponsable, Stocke)) {
      const auto Ecrire = [&](Boolean AAvec, Cardinal ANumero, TypeGenreAuthentifiant AGenre, const TypeAuthentifiant& ALigne,
                              Boolean AAvecMotDePasse, auto&& AAppel) {
        if (!AAvec) return;
        TypeAuthentifiant Ancien;
        LireAuthentifiant(Authentifiants, ANumero, AGenre, Ancien);
        TypeAuthentifiant Nouveau = Ancien;
        if (Donne(ACorresp, AGenre == GAut_Dorvan ? FLogin : AGenre == GAut_ENT ? FLoginENT : FCAS)) Nouveau.Login = ALigne.Login;
        if (AAvecMotDePasse && Donne(ACorresp, FMdp)) Nouveau.MotDePasse = ALigne.MotDePasse;
        if (Nouveau.Login.Egal(Ancien.Login) && Nouveau.MotDePasse.Egal(Ancien.MotDePasse)) return;
        AppelServiceVlt<IServiceResponsable>([&](IServiceResponsable& S) { AAppel(S, Nouveau); });
      };
      const Cardinal R = ANumResponsable;
      Ecrire(AvecLogin, Stocke.NumeroAuthentifiant, GAut_Dorvan, AAuthentifiant, true,
             [&](IServiceResponsable& S, const TypeAuthentifiant& A) { S.ModifierAuthentifiant(R, A, true); });
      Ecrire(AvecLoginENT, Stocke.NumeroAuthentifiantENT, GAut_ENT, AAuthentifiantENT, false,
             [&](IServiceResponsable& S, const TypeAuthentifiant& A) { S.ModifierAuthentifiantENT(R, A, true); });
      Ecrire(AvecCAS, Stocke.NumeroAuthentifiantCAS, GAut_CAS, AAuthentifiantCAS, false,
             [&](IServiceResponsable& S, const TypeAuthentifiant& A) { S.ModifierAuthentifiantCAS(R, A, true); });
    }
  }
  return Resultat;
}

}  // namespace qv
