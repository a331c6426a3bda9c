// The guardians of the SCONET transfer on the school side: each link's person found again among
// the base's guardians (names, civility and first address line, exactly, then ignoring case and
// accents, then by names and line or among the student's own guardians), else created, given the
// export's identity and contact details, and the link handed to the guardians' import of the run,
// which writes the links of every student after the last one.
#include <utility>

#include "core/base/Chaines.h"
#include "imports/bases/VltUtilitaireImportDonneesEleve.h"
#include "imports/national/sconet/ReglesSconetVLT.h"
#include "imports/national/transferts/ServicesSconetEcole.h"
#include "imports/national/transferts/ServicesStsWebEcole.h"
#include "imports/timetable/AppelsServicesImportKRT.h"
#include "imports/timetable/ReferencesImport.h"
#include "imports/timetable/VltImportProfesseursKrT.h"
#include "school/services/core/AppelsServicesGardes.h"
#include "school/services/core/ServiceResponsable.interface.h"
#include "school/services/lists/VltListesReference.h"
#include "school/services/people/AppelsGardesBaseCourante.h"
#include "school/services/people/VltResponsable.h"
#include "school/tables/lists/TableDor_Civilite.h"
#include "school/tables/lists/TableDor_Coordonnees.h"
#include "school/tables/lists/TableDor_Pays.h"
#include "school/tables/lists/TableDor_Ville.h"
#include "school/tables/parameters/UtilitaireFormatage.h"
#include "school/tables/people/TableDor_Eleve.h"
#include "school/tables/people/TableDor_Responsable.h"

namespace qv {

namespace {

TypeOrigineCreationCivilite OrigineCiviliteResponsable(TypeOrigineCiviliteSconet AOrigine) {
  switch (AOrigine) {
    case TypeOrigineCiviliteSconet::Madame: return OCC_Pre_Madame;
    case TypeOrigineCiviliteSconet::Monsieur: return OCC_Pre_Monsieur;
    case TypeOrigineCiviliteSconet::Mademoiselle: return OCC_Pre_Mademoiselle;
    case TypeOrigineCiviliteSconet::MonsieurMadame: return OCC_Pre_MonsieurMadame;
    case TypeOrigineCiviliteSconet::Aucune: break;
  }
  return OCC_Utilisateur;
}

// The town of the address's postal label in its department, found or created, given the
// address's national code; 0 when it can be neither.
Cardinal VilleDAdresseResponsable(TBaseXiDor& ABase, const TResponsableSconet& A) {
  if (!TrouverOuCreerVille(A.LibellePostal, A.CodeDepartement)) return 0;
  TGestionCourant_* G = ABase.Table<TXiVille>()->GetGestionCourant();
  const Cardinal Ville = G ? G->NumeroArticleCourant() : 0;
  if (Ville && !A.CodeCommuneInsee.empty() && ABase.Table<TXiVille>()->ArticleExiste(Ville))
    ModifierCodeCommuneInseeVille(Ville, A.CodeCommuneInsee);
  return Ville;
}

// The country of that label (by name, else by nationality), else created with that label as
// name and nationality; 0 for an empty label or a refused creation.
Cardinal PaysDAdresseResponsable(TBaseXiDor& ABase, const String& ACodePays, const String& ALibelle) {
  if (ALibelle.empty()) return 0;
  if (const Cardinal N = TPays::GetArticleNumeroDeNom(ALibelle)) return N;
  if (const Cardinal N = TPays::GetArticleNumeroDeNationalite(ALibelle)) return N;
  if (!CreerPaysCourant(ALibelle, ALibelle, ACodePays)) return 0;
  TGestionCourant_* G = ABase.Table<TXiPays>()->GetGestionCourant();
  return G ? G->NumeroArticleCourant() : 0;
}

void RemplirCoordonneesResponsable(TBaseXiDor& ABase, const TResponsableSconet& A, TypeCoordonnees& R) {
  if (!A.Ligne1Adresse.empty() || !A.Ligne2Adresse.empty() || !A.Ligne3Adresse.empty() || !A.Ligne4Adresse.empty()) {
    R.Adresse2 = A.Ligne2Adresse;
    R.Adresse3 = A.Ligne3Adresse;
    R.Adresse4 = A.Ligne4Adresse;
  }
  if (!A.CodePostal.empty()) R.CodePostal = A.CodePostal;
  if (!A.LibellePostal.empty()) R.NumeroVille = VilleDAdresseResponsable(ABase, A);
  if (!A.LLPays.empty()) R.NumeroPays = PaysDAdresseResponsable(ABase, A.CodePays, A.LLPays);
}

String TelephoneResponsable(const String& ATexte) { return TUtilitaireTelephone::StrTelephoneToNumeroTelephone(ATexte); }

}  // namespace

Cardinal CiviliteDeParenteSconet(const String& ACodeParente) {
  return CiviliteDOrigineStsWeb(OrigineCiviliteResponsable(OrigineCiviliteDeParente(ACodeParente)));
}

Cardinal CiviliteResponsableSconet(const String& ALibelleCourt, const String& ALibelleLong) {
  TBaseXiDor* Base = BaseXiDorAppelsGardes();
  const String Nom(Trim(ALibelleCourt));
  if (!Base || Nom.empty()) return 0;
  if (const Cardinal N = CiviliteStsWeb(ALibelleCourt, ALibelleLong)) return N;
  TypeCivilite C;
  TXiCivilite& Civilites = *Base->Table<TXiCivilite>();
  Civilites.InitialiserContenu(C);
  C.Nom = Nom;
  C.OrigineCreation = OrigineCiviliteResponsable(OrigineCiviliteDeLibelle(ALibelleLong));
  TGestionCourant_* G = Civilites.GetGestionCourant();
  const Cardinal Avant = G ? G->NumeroArticleCourant() : 0;
  if (!CreerSurModeleCivilite(C)) return 0;
  const Cardinal Cree = G ? G->NumeroArticleCourant() : 0;
  if (G && Avant && Civilites.ArticleExiste(Avant)) G->Acceder(Avant);
  return Cree;
}

Boolean TServicesSconetEcole::EleveExiste(Cardinal ANumero) {
  TBaseXiDor* Base = BaseXiDorAppelsGardes();
  return Base && ANumero && Base->Table<TXiEleve>()->ArticleExiste(ANumero);
}

void TServicesSconetEcole::DebuterResponsables() {
  if (!FImportDataEleves) FImportDataEleves = std::make_unique<TImportDataEleves>(TMID_SCONET, true);
}

void TServicesSconetEcole::TerminerResponsables() {
  // Freed whatever Sauvegarder does: a guardian gone since he was read raises to the run.
  std::unique_ptr<TImportDataEleves> Import = std::move(FImportDataEleves);
  if (Import) Import->Sauvegarder();
}

Cardinal TServicesSconetEcole::TransfererResponsable(const TResponsableSconet& P) {
  TBaseXiDor* Base = BaseXiDorAppelsGardes();
  if (!Base) return 0;
  TXiResponsable& Responsables = *Base->Table<TXiResponsable>();
  // The civility of the person's labels, else of the kinship.
  Cardinal Civilite = CiviliteResponsableSconet(P.CiviliteCourte, P.CiviliteLongue);
  if (!Civilite) Civilite = CiviliteDeParenteSconet(P.CodeParente);
  const String Adresse1 = P.AvecAdresse ? P.Ligne1Adresse : String();

  Cardinal Trouve = Responsables.GetNumeroParNomPrenomsCiviliteAdresse(P.Nom, P.Prenom, Adresse1, Civilite, false);
  if (!Trouve) Trouve = Responsables.GetNumeroParNomPrenomsCiviliteAdresse(P.Nom, P.Prenom, Adresse1, Civilite, true);
  if (!Trouve) {
    const Cardinal ParAdresse = TResponsable::GetArticleNumero(P.Nom, P.Prenom, Adresse1);
    const Cardinal DeLEleve = P.Eleve ? TResponsable::GetArticleNumero(P.Eleve, P.Nom, P.Prenom, Civilite) : 0;
    // Without first name and with a civility, the student's own guardian is preferred.
    const Boolean ParAdresseDAbord = !Trim(P.Prenom).empty() || Civilite == 0;
    Trouve = ParAdresseDAbord ? (ParAdresse ? ParAdresse : DeLEleve) : (DeLEleve ? DeLEleve : ParAdresse);
  }
  if (Trouve && !Responsables.ArticleExiste(Trouve)) Trouve = 0;

  TypeResponsable R;
  TypeCoordonnees C;
  if (Trouve) {
    R = Responsables.Lire(Trouve);
    Responsables.GetCoordonnees(Trouve, C);
  } else {
    Responsables.InitialiserContenu(R);
    R.Nom = P.Nom;
    R.Prenoms = P.Prenom;
    Base->Table<TXiCoordonnees>()->InitialiserContenu(C);
  }
  R.NumeroCivilite = Civilite;
  C.Adresse1 = Adresse1;
  if (P.AvecAdresse) RemplirCoordonneesResponsable(*Base, P, C);
  C.AdressePrivee = P.AdressePrivee;
  if (!P.Email.empty()) {
    C.Email = P.Email;
    C.EmailAutorise = true;
  }
  if (!P.TelephoneFixe.empty()) C.TelephoneFixe = TelephoneResponsable(P.TelephoneFixe);
  if (!P.AutreTelephone.empty()) C.AutreTelephone = TelephoneResponsable(P.AutreTelephone);
  if (!P.TelephonePortable.empty()) C.TelephonePortable.Numero = TelephoneResponsable(P.TelephonePortable);
  // A found guardian's consent is kept once given.
  if (!Trouve || (!C.SMSAutorise && !Trim(C.TelephonePortable.Numero).empty())) C.SMSAutorise = P.SMSAccepte;
  if (P.Profession) R.NumeroProfession = P.Profession;

  if (Trouve) {
    // A refused change leaves him as he was, still linked.
    AppelGarde(&GetServiceResponsable,
               [&](IServiceResponsable& S) { S.ModifierSurModeleAvecCoordonnees(Trouve, R, C); });
    return Trouve;
  }
  Cardinal Cree = 0;
  return CreerResponsableParService(R, C, Cree) ? Cree : 0;
}

void TServicesSconetEcole::LierResponsable(Cardinal AEleve, Cardinal AResponsable, Cardinal ALienParente, Cardinal ARang) {
  DebuterResponsables();
  FImportDataEleves->AjouterResponsableSconetALEleve(AEleve, AResponsable, ALienParente, ARang);
  FImportDataEleves->SetCorrespondanceEleve(AEleve, AEleve);
}

}  // namespace qv
