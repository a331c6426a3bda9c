#include "school/stored/core/NetFormattersVelTrac.h"

#include <algorithm>
#include <array>
#include <utility>

#include "core/base/OctetsLE.h"
#include "core/base/RessourcesFlux.h"
#include "core/serial/FSComplet.h"
#include "store/NetBase.h"
#include "store/NetFichierParametres.h"
#include "store/NetXiDor.h"
#include "store/ExceptionsNet.h"

namespace qv {

QV_DEFINIR_CLASSE(TVltFormatterFichierVlt, TNetFormatter)
QV_DEFINIR_CLASSE(TVltFormatterFichierVltAgrege, TNetFormatter)
QV_DEFINIR_CLASSE(TVltFormatterFichierVltAncien, TNetFormatter)
QV_DEFINIR_CLASSE(TVltFormatterVelTracAncienMonoFichier, TNetFormatter)
QV_DEFINIR_CLASSE(TCustomNetDataBaseFormatterVlt, TNetDatabaseFormatter)
QV_DEFINIR_CLASSE(TVltFormatterDastrelAncien, TNetFormatter)

QV_RESOURCESTRING(SNetDonneeDisparue, u"La netdonnee %s est écrite dans le fichier mais n'est plus connue (peut-être normal)")
QV_RESOURCESTRING(SBaseVersionPlusRecente, u"Cette base est issue d'une version du logiciel plus récente !")
QV_RESOURCESTRING(SInstallerMiseAJour, u"Veuillez installer une mise à jour de votre application")
QV_RESOURCESTRING(SLireImperativement, u"si vous voulez impérativement lire ce fichier.")
QV_RESOURCESTRING(SNotesAvant8, u"Les fichiers de notes d'une version inférieure à 8.0 ne sont pas lisibles par cette version.")
QV_RESOURCESTRING(SNotesAvant8Suite,
                  u"Pour les convertir, téléchargez l'édition professeur 2007 sur le site de l'éditeur "
                  u"(menu \"Télécharger > Anciennes versions\").")

namespace {

// Reads ANombre bytes at ADecalage of the stream, whose position is kept.
bool LireOctetsA(TStream* AFlux, Int64 ADecalage, Byte* ATampon, Integer ANombre) {
  const Int64 Position = AFlux->GetPosition();
  bool Lu = false;
  try {
    Lu = AFlux->Seek(ADecalage, TSeekOrigin::soBeginning) == ADecalage && AFlux->Read(ATampon, ANombre) == ANombre;
  } catch (const EStreamError&) {
    Lu = false;
  }
  AFlux->SetPosition(Position);
  return Lu;
}

TypeVersion VersionDesMots(const Byte* AOctets) {
  return CreerVersion({static_cast<Byte>(LireWordLE(AOctets)), static_cast<Byte>(LireWordLE(AOctets + 2)),
                       static_cast<Byte>(LireWordLE(AOctets + 4)), static_cast<Byte>(LireWordLE(AOctets + 6))});
}

// The version of an older record's first eight bytes at ADecalage.
Integer LireVersionAncienne(TNetFormatter& AFormatter, Int64 ADecalage, TypeVersion& AVersion,
                            TypeProduitQuorvale& AProduit) {
  AProduit = PQV_VELTRAC;
  Byte Octets[8] = {};
  if (!LireOctetsA(AFormatter.GetFlux(), ADecalage, Octets, 8)) {
    AVersion = TypeVersion{};
    return -1;
  }
  AVersion = VersionDesMots(Octets);
  return 1;
}

// The version of the file header at offset 0, ATaille bytes of it being read.
Integer LireVersionEntete(TNetFormatter& AFormatter, Integer ATaille, TypeVersion& AVersion,
                          TypeProduitQuorvale& AProduit) {
  AProduit = PQV_VELTRAC;
  std::array<Byte, TypeEnteteNetFichierIdentifie::Taille> Octets{};
  if (!LireOctetsA(AFormatter.GetFlux(), 0, Octets.data(), ATaille)) {
    AVersion = TypeVersion{};
    return -1;
  }
  TypeEnteteNetFichier Entete;
  Entete.LireOctets(Octets.data());
  AVersion = Entete.VersionBase.EnVersion();
  return 1;
}

void LireParametresDuFichier(TNetFormatter& AFormatter) {
  if (TRef<INetFichierParametres> Parametres = Supports<INetFichierParametres>(AFormatter.GetFichier()))
    Parametres->LireParametres(&AFormatter);
}

void EcrireParametresDuFichier(TNetFormatter& AFormatter) {
  if (TRef<INetFichierParametres> Parametres = Supports<INetFichierParametres>(AFormatter.GetFichier()))
    Parametres->EcrireParametres(&AFormatter);
}

template <class TFormatter, class TClasse>
std::unique_ptr<TNetFormatter> NouveauFormatter(const TClasse& AClasse, INetFichier* AFichier, TStream* AFlux,
                                              bool ALibererFlux) {
  return std::unique_ptr<TNetFormatter>(Construire<TFormatter>(AClasse, AFichier, AFlux, ALibererFlux));
}

template <class TClasse>
const TClasse& InstanceDe() {
  static const TClasse& LInstance = *new TClasse;
  return LInstance;
}

}  // namespace

bool LireEnregistrementVersionAncienne(TBinaryFormatter* AFormatter, Int64 ADecalage, TypeVersion& AVersion,
                                       bool AEditionProfesseur) {
  Byte Octets[10] = {};
  if (!AFormatter || !LireOctetsA(AFormatter->GetFlux(), ADecalage, Octets, 10)) return false;
  if (LireWordLE(Octets) > 10 || LireWordLE(Octets + 2) != 0 || LireWordLE(Octets + 4) > 99 ||
      LireWordLE(Octets + 6) > 99 || (LireWordLE(Octets + 8) != 0) != AEditionProfesseur)
    return false;
  AVersion = VersionDesMots(Octets);
  return true;
}

// ---------------------------------------------------------------------------------------------
// Class references

const TEncoding* TClasseNetFormatterVltAnsi::GetEncodage() const { return &TEncoding::ANSI(); }

const TClasseVltFormatterFichierVlt& TClasseVltFormatterFichierVlt::Instance() {
  return InstanceDe<TClasseVltFormatterFichierVlt>();
}
bool TClasseVltFormatterFichierVlt::EstFormatGere(Word ASignature, const String&, TBinaryFormatter*) const {
  return ASignature == CSignatureFichierVlt;
}
std::unique_ptr<TNetFormatter> TClasseVltFormatterFichierVlt::Creer(INetFichier* AFichier, TStream* AFlux,
                                                                    bool ALibererFlux) const {
  return NouveauFormatter<TVltFormatterFichierVlt>(*this, AFichier, AFlux, ALibererFlux);
}

const TClasseVltFormatterFichierVltAgrege& TClasseVltFormatterFichierVltAgrege::Instance() {
  return InstanceDe<TClasseVltFormatterFichierVltAgrege>();
}
bool TClasseVltFormatterFichierVltAgrege::EstFormatGere(Word ASignature, const String&, TBinaryFormatter*) const {
  return ASignature == CSignatureFichierVltAgrege;
}
std::unique_ptr<TNetFormatter> TClasseVltFormatterFichierVltAgrege::Creer(INetFichier* AFichier, TStream* AFlux,
                                                                          bool ALibererFlux) const {
  return NouveauFormatter<TVltFormatterFichierVltAgrege>(*this, AFichier, AFlux, ALibererFlux);
}

const TClasseVltFormatterFichierVltAncien& TClasseVltFormatterFichierVltAncien::Instance() {
  return InstanceDe<TClasseVltFormatterFichierVltAncien>();
}
bool TClasseVltFormatterFichierVltAncien::EstFormatGere(Word, const String&, TBinaryFormatter* AFormatter) const {
  TypeVersion Version;
  return LireEnregistrementVersionAncienne(AFormatter, 0, Version);
}
std::unique_ptr<TNetFormatter> TClasseVltFormatterFichierVltAncien::Creer(INetFichier* AFichier, TStream* AFlux,
                                                                          bool ALibererFlux) const {
  return NouveauFormatter<TVltFormatterFichierVltAncien>(*this, AFichier, AFlux, ALibererFlux);
}

const TClasseVltFormatterVelTracAncienMonoFichier& TClasseVltFormatterVelTracAncienMonoFichier::Instance() {
  return InstanceDe<TClasseVltFormatterVelTracAncienMonoFichier>();
}
bool TClasseVltFormatterVelTracAncienMonoFichier::EstFormatGere(Word ASignature, const String&,
                                                                TBinaryFormatter* AFormatter) const {
  TypeVersion Version;
  return ASignature == 0xFFFF && LireEnregistrementVersionAncienne(AFormatter, 4, Version);
}
std::unique_ptr<TNetFormatter> TClasseVltFormatterVelTracAncienMonoFichier::Creer(INetFichier* AFichier,
                                                                                  TStream* AFlux,
                                                                                  bool ALibererFlux) const {
  return NouveauFormatter<TVltFormatterVelTracAncienMonoFichier>(*this, AFichier, AFlux, ALibererFlux);
}

const TClasseVltFormatterXiCompteur& TClasseVltFormatterXiCompteur::Instance() {
  return InstanceDe<TClasseVltFormatterXiCompteur>();
}

std::unique_ptr<TNetFormatter> TClasseCustomNetDataBaseFormatterVlt::Creer(INetFichier* AFichier, TStream* AFlux,
                                                                           bool ALibererFlux) const {
  return NouveauFormatter<TCustomNetDataBaseFormatterVlt>(*this, AFichier, AFlux, ALibererFlux);
}

const TClasseVltFormatterVLTMonoFichier& TClasseVltFormatterVLTMonoFichier::Instance() {
  return InstanceDe<TClasseVltFormatterVLTMonoFichier>();
}

const TClasseVltFormatterDastrelMonoFichier& TClasseVltFormatterDastrelMonoFichier::Instance() {
  return InstanceDe<TClasseVltFormatterDastrelMonoFichier>();
}

const TClasseVltFormatterDastrelAncien& TClasseVltFormatterDastrelAncien::Instance() {
  return InstanceDe<TClasseVltFormatterDastrelAncien>();
}
bool TClasseVltFormatterDastrelAncien::EstFormatGere(Word ASignature, const String&, TBinaryFormatter* AFormatter) const {
  TypeVersion Version;
  return ASignature == 0xFFFF && LireEnregistrementVersionAncienne(AFormatter, 4, Version, true);
}
std::unique_ptr<TNetFormatter> TClasseVltFormatterDastrelAncien::Creer(INetFichier* AFichier, TStream* AFlux,
                                                                       bool ALibererFlux) const {
  return NouveauFormatter<TVltFormatterDastrelAncien>(*this, AFichier, AFlux, ALibererFlux);
}

// ---------------------------------------------------------------------------------------------
// Formatters

void TVltFormatterFichierVlt::LireEntete(TRef<IErreur>& AErreur) {
  AErreur.Vider();
  if (!FEntete.Lire(GetFlux()))
    throw EExceptionLectureStream(
        Texte(SLireEnteteFichierErreur, {GetFichier() ? GetFichier()->GetNomComplet() : String()}));
  if (!GetFichier()) return;
  GetFichier()->GetNetBase()->SetIdentifiant(FEntete.IdentifiantBase.EnChaine());
  LireParametresDuFichier(*this);
}

void TVltFormatterFichierVlt::EcrireEntete(TRef<IErreur>& AErreur) {
  AErreur.Vider();
  TNetBase* Base = GetFichier()->GetNetBase();
  FEntete = TypeEnteteNetFichierIdentifie{};
  FEntete.Entete.Signature = CSignatureFichierVlt;
  FEntete.Entete.VersionFichier = 1;
  FEntete.Entete.SousVersionFichier = 0;
  FEntete.Entete.VersionBase = TypeNetVersion::DepuisVersion(Base->GetVersionProgramme());
  FEntete.SetIdentifiant(Base->GetIdentifiant());
  std::array<Byte, TypeEnteteNetFichierIdentifie::Taille> Octets{};
  FEntete.EcrireOctets(Octets.data());
  if (GetFlux()->Write(Octets.data(), TypeEnteteNetFichierIdentifie::Taille) != TypeEnteteNetFichierIdentifie::Taille)
    throw EExceptionEcritureFichier(Texte(SErreurEcritureFlux));
  EcrireParametresDuFichier(*this);
}

Integer TVltFormatterFichierVlt::LireVersion(TypeVersion& AVersion, TypeProduitQuorvale& AProduit) {
  return LireVersionEntete(*this, TypeEnteteNetFichier::Taille, AVersion, AProduit);
}

Integer TVltFormatterFichierVltAgrege::LireVersion(TypeVersion& AVersion, TypeProduitQuorvale& AProduit) {
  return LireVersionEntete(*this, TypeEnteteNetFichierIdentifie::Taille, AVersion, AProduit);
}

void TVltFormatterFichierVltAncien::LireEntete(TRef<IErreur>& AErreur) {
  AErreur.Vider();
  GetFlux()->SetPosition(0);
  LireParametresDuFichier(*this);
}

void TVltFormatterFichierVltAncien::EcrireEntete(TRef<IErreur>& AErreur) {
  AErreur.Vider();
  EcrireParametresDuFichier(*this);
}

Integer TVltFormatterFichierVltAncien::LireVersion(TypeVersion& AVersion, TypeProduitQuorvale& AProduit) {
  return LireVersionAncienne(*this, 0, AVersion, AProduit);
}

Integer TVltFormatterVelTracAncienMonoFichier::LireVersion(TypeVersion& AVersion, TypeProduitQuorvale& AProduit) {
  return LireVersionAncienne(*this, 4, AVersion, AProduit);
}

// ---------------------------------------------------------------------------------------------
// Older teacher-edition file

namespace {

// The data of an older teacher-edition file in their order, each with the position of its
// quantity; a vanished datum (no stored table any more) has its record size, -1 otherwise.
struct TypeDonneeDastrelAncien {
  const char16_t* Nom;
  Integer Position;  // -1: always 0
  Integer TailleDisparue;
};

constexpr TypeDonneeDastrelAncien CDonneesDastrelAncien[] = {
    {u"CIVILITE", 0, -1}, {u"FAMILLE", 63, -1}, {u"SOUSFAMILLE", 64, -1}, {u"NIVEAU", 1, -1},
    {u"EXAMENSCOLAIRE", 2, -1}, {u"FILIERE", 3, -1}, {u"BULLETIN", 4, -1}, {u"MAQUETTERELEVE", 5, -1},
    {u"MENTION", 6, -1}, {u"DISCIPLINE", 7, -1}, {u"FONCTION", 95, -1}, {u"AUTORISATIONPROFESSEUR", 8, -1},
    {u"PROFESSEUR", 10, -1}, {u"CLASSE", 11, -1}, {u"GROUPE", 12, -1}, {u"METAMATIERE", 13, -1},
    {u"SURMATIERE", 14, -1}, {u"MATIERE", 15, -1}, {u"TEXTE", 110, -1}, {u"SOUSMATIERE", 16, -1},
    {u"RELATIONNIVEAUMETAMATIERE", 17, -1}, {u"RELATIONEXAMENSCOLAIREMETAMATIERE", 18, -1},
    {u"RELATIONPROFMETAMATIERE", 19, -1}, {u"MEF", 20, -1}, {u"RELATIONCLASSEMEF", 21, -1},
    {u"ETABLISSEMENTVLTAVANTDORVAN", 23, -1}, {u"PAYS", 24, -1}, {u"DEPARTEMENT", 25, -1},
    {u"LIEUVLTAVANTDORVAN", 26, -1}, {u"REGIMEELEVE", 28, -1}, {u"SITUATION", 29, -1}, {u"RESPONSABLE", 30, -1},
    {u"ENTREPRISE", 31, -1}, {u"MAITREDESTAGE", 32, -1}, {u"PERIODENOTATION", 33, -1},
    {u"JEUCOEFFICIENT", 34, -1}, {u"ELEVE", 35, -1}, {u"RELATIONELEVEJEUCOEFFICIENT", 36, -1},
    {u"RELATIONFAMILLE", 65, -1}, {u"RELATIONMATIEREELEVE", 38, -1},
    {u"RELATIONCLASSEELEVEVLTAVANTDORVAN", 39, -1}, {u"SERVICE", 40, -1},
    {u"RELATIONPERIODENOTATIONSERVICE", 41, -1}, {u"RELATIONELEVESERVICE", 42, -1}, {u"DEVOIR", 43, -1},
    {u"RELATIONDEVOIRSERVICE", 44, -1}, {u"RELATIONGROUPEELEVEVLTAVANTDORVAN", 46, -1}, {u"NOTEDELEVE", 47, -1},
    {u"APPRECIATION", 48, -1}, {u"APPRECIATIONANNUELLE", 49, -1}, {u"SIMULATION", 50, -1},
    {u"COEFFICIENTGENERAL", 51, -1}, {u"RELATIONCLASSESIMULATION", 52, -1}, {u"JOURFERIE", 53, -1},
    {u"LETTRETYPE", 57, -1}, {u"SMSTYPE", 59, -1}, {u"SMSENVOYE", 60, -1}, {u"SEQUENCEABSENCE", 56, -1},
    {u"MOTIFABSENCEELEVE", 62, -1}, {u"ABSENCEELEVE", 61, -1}, {u"RELATIONPERIODENOTATIONCLASSE", 68, -1},
    {u"MOTIFRETARD", 67, -1}, {u"ABSENCEFORMATGEP", 55, -1}, {u"RETARD", 66, -1}, {u"ABSENCEINTERNAT", 150, -1},
    {u"COURS", 69, -1}, {u"RELATIONCOURSRESSOURCE", 70, -1}, {u"RELATIONCOURSSUBSTITUT", 71, -1},
    {u"ABSENCEREPAS", 72, -1}, {u"SEQUENCEGRILLE", 73, -1}, {u"SEQUENCE", 74, -1}, {u"CORRESPONDANCE", 75, -1},
    {u"ORIENTATION", 76, -1}, {u"NATURE", 77, -1}, {u"RELATIONORIENTATIONNIVEAU", 78, -1},
    {u"SECTEURDACTIVITE", 79, -1}, {u"SPECIALITE", 80, -1}, {u"OPTION", 82, -1}, {u"ZONE", 83, -1},
    {u"ETABLISSEMENTACCUEIL", 84, -1}, {u"ORIENTATIONELEVE", 85, -1}, {u"LV1", 86, -1},
    {u"RELATIONETABLISSEMENTLV1", 87, -1}, {u"RELATIONORIENTATIONETABLISSEMENT", 88, -1},
    {u"RELATIONSPECIALITEETABLISSEMENT", 89, -1}, {u"RELATIONSPECIALITEOPTION", 90, -1},
    {u"RELATIONOPTIONETABLISSEMENT", 91, -1}, {u"MODELEORIENTATION", 92, -1}, {u"BASESPROFESSEURS", 93, -1},
    {u"HISTORIQUE", 94, -1}, {u"INFOSAGENT", 96, -1}, {u"AGENT", 97, -1},
    {u"RELATIONINSPECTEURDISCIPLINE", 98, -1}, {u"LETTREENVOYEE", 58, -1}, {u"MEDIA", 99, -1},
    {u"CATEGORIESUIVI", 100, 52}, {u"EVENEMENT", 101, 60}, {u"SUIVIABSENCERETARD", 103, -1},
    {u"FAMILLEGENERIQUE", 105, -1}, {u"APPRECIATIONGENERIQUE", 106, -1}, {u"INFORMATIONBASE", 108, -1},
    {u"DISPENSE", 109, -1}, {u"INTERNETCATEGORIE", 130, -1}, {u"INTERNETENUMERE", 111, -1},
    {u"INTERNETINFOSDIVERSES", 112, -1}, {u"INTERNETLISTEREPONSE", 113, -1}, {u"INTERNETREPONSEQUEST", 114, -1},
    {u"INTERNETRELATIONCLASSEINFOSDIVERSES", 115, 12}, {u"INTERNETRELATIONGROUPEINFOSDIVERSES", 116, 12},
    {u"STATSUTILISATEURINTERNET", 117, -1}, {u"STATSPAGEINTERNET", 118, -1}, {u"INTERNETALIMENT", 131, -1},
    {u"INTERNETREPAS", 132, -1}, {u"INTERNETRELATIONREPASALIMENT", 133, -1}, {u"INTERNETEVENEMENT", 134, -1},
    {u"INTERNETRELATIONEVENEMENTCLASSEVLTAVANTDORVAN", 135, -1},
    {u"INTERNETRELATIONEVENEMENTGROUPEVLTAVANTDORVAN", 136, -1},
    {u"INTERNETRELATIONEVENEMENTPROFESSEURVLTAVANTDORVAN", 137, -1}, {u"PUBLICATIONSURINTERNET", 138, -1},
    {u"ABSENCERESSOURCE", 140, -1}, {u"MOTIFABSENCERESSOURCE", 139, -1}, {u"ANNULATIONCOURS", 141, -1},
    {u"CATEGORIECAHIERDETEXTE", 142, -1}, {u"CAHIERDETEXTE", 143, -1}, {u"MODELETRAVAILAFAIRE", 144, -1},
    {u"TRAVAILAFAIRE", 145, -1}, {u"DOCUMENTJOINT", 146, -1}, {u"RELATIONDOCUMENTJOINTTAF", 147, -1},
    {u"RELATIONNIVEAUPERIODENOTATION", 148, -1}, {u"PASSAGEINFIRMERIE", 149, -1}, {u"LIEUDOSSIER", 119, -1},
    {u"ACTEURDOSSIER", 120, -1}, {u"OBJETDOSSIER", 121, -1}, {u"DOSSIER", 122, -1}, {u"COMMUNICATION", 123, -1},
    {u"DUREESANCTION", -1, 0}, {u"NATUREPUNITION", 125, -1}, {u"PUNITION", 126, -1},
    {u"NATURESANCTION", 127, -1}, {u"SANCTION", 128, -1}, {u"ELEMENTDOSSIER", 129, -1},
    {u"CONTROLEDEMIPENSION", 151, -1}, {u"RELATIONPERIODENOTATIONELEVE", 152, -1},
    {u"INFOSBREVETELEVE", 153, -1},
};

// The record size of a vanished datum; -1 for another name.
Integer TailleDonneeDisparue(const String& ANom) {
  for (const TypeDonneeDastrelAncien& D : CDonneesDastrelAncien)
    if (D.TailleDisparue >= 0 && ANom == D.Nom) return D.TailleDisparue;
  return -1;
}

}  // namespace

void TAssociationNomDonneeQuantiteDonnees::AssocierNomEtValeurPourTable(TCustomNetDonnee* ANetDonnee,
                                                                       Cardinal ANombreArticles) {
  if (ANetDonnee) FListe.push_back({ANetDonnee->GetNom(), ANombreArticles});
}

void TAssociationNomDonneeQuantiteDonnees::AssocierNomEtValeurPourTableDisparue(const String& ANomDonnee,
                                                                               Cardinal AQuantite) {
  FListe.push_back({ANomDonnee, AQuantite});
}

Cardinal TAssociationNomDonneeQuantiteDonnees::QuantitePourNom(const String& ANom) const {
  for (const TypeAssociationNomQuantite& A : FListe)
    if (A.FNom == ANom) return A.FQuantite;
  return 0;
}

TNetBase* TVltFormatterDastrelAncien::Base() const {
  return FNetBase ? FNetBase : GetFichier() ? GetFichier()->GetNetBase() : nullptr;
}

void TVltFormatterDastrelAncien::SetQuantitesDonnees(const TypeQuantitesDonneesDastrel& AQuantites) {
  FQuantites = AQuantites;
  if (std::exchange(FAssociationsFaites, true)) return;
  TNetBase* NetBase = Base();
  for (const TypeDonneeDastrelAncien& D : CDonneesDastrelAncien) {
    const Cardinal Quantite = D.Position >= 0 ? FQuantites[static_cast<size_t>(D.Position)] : 0;
    if (D.TailleDisparue >= 0) FAssociations.AssocierNomEtValeurPourTableDisparue(D.Nom, Quantite);
    else if (NetBase) FAssociations.AssocierNomEtValeurPourTable(NetBase->TrouverNetDonnee(D.Nom), Quantite);
  }
}

void TVltFormatterDastrelAncien::LireEntete(TRef<IErreur>& AErreur) {
  AErreur.Vider();
  FPosition = 0;
  Byte Marque[2] = {};
  if (GetFlux()->Read(Marque, 2) != 2) throw EExceptionLectureStream(Texte(SFichierAltere));
  LireParametresDuFichier(*this);
}

void TVltFormatterDastrelAncien::LireEnteteParametresAnciens(TNetBase* ABase, TypeEnteteParametresAncien& AEntete) {
  // The second mark, then the header: its version is the bytes at 0, 2 and 4, the byte at 6 its
  // fourth number.
  Byte Entete[2 + CTailleEnteteParametresAncien] = {};
  if (GetFlux()->Read(Entete, sizeof(Entete)) != static_cast<Integer>(sizeof(Entete)))
    throw EExceptionAbandonLecture(ErreurInconnue, NouvelleErreur(Texte(SFichierAltere)));
  const Byte* H = Entete + 2;
  TypeVersion Version = CreerVersion({H[0], H[2], H[4], 0});
  if (VersionSuperieure(Version, CreerVersion({21, 0, 0, 15})))
    throw EExceptionAbandonLecture(VersionUlterieure, NouvelleErreur(Texte(SBaseVersionPlusRecente) + u"\n" +
                                                                     Texte(SInstallerMiseAJour) + u" " +
                                                                     Texte(SLireImperativement)));
  if (!VersionSuperieure(TronquerVersion(Version, 2), CreerVersion({7, 0})))
    throw EExceptionAbandonLecture(VersionTropAncienne,
                                   NouvelleErreur(Texte(SNotesAvant8) + u"\n" + Texte(SNotesAvant8Suite)));
  Version = CreerVersion({H[0], H[2], H[4], H[6]});
  if (ABase && ABase->AEtat(11)) ABase->SetVersion(Version, true);
  std::copy(H, H + CTailleEnteteParametresAncien, AEntete.begin());
}

void TVltFormatterDastrelAncien::LireNetDonnee(TCustomNetDonnee*& ANetDonnee, TRef<IErreur>& AErreur) {
  AErreur.Vider();
  ANetDonnee = nullptr;
  if (!NetDonneeSuivante()) return;
  const String Nom = FAssociations.NiemeNom(FPosition++);
  TNetBase* NetBase = Base();
  ANetDonnee = NetBase ? NetBase->TrouverNetDonnee(Nom) : nullptr;
  if (ANetDonnee) {
    try {
      TFSComplet::Instance().Deserialiser(static_cast<INetEnvoiPartiel*>(ANetDonnee), this);
    } catch (EExceptionDeserializationNetDonnee& E) {
      AErreur = E.GetErreur();
    }
    return;
  }
  // A vanished datum: its records skipped, all of them within the file.
  const Int64 Taille = static_cast<Int64>(FAssociations.QuantitePourNom(Nom)) * std::max<Integer>(TailleDonneeDisparue(Nom), 0);
  if (Taille > GetFlux()->GetSize() - GetFlux()->GetPosition())
    throw EExceptionLectureStream(Texte(SQuantiteDonneeHorsFichier, {Nom, FAssociations.QuantitePourNom(Nom)}));
  if (Taille > 0) GetFlux()->Seek(Taille, TSeekOrigin::soCurrent);
  AErreur = NouvelleErreur(Texte(SNetDonneeDisparue, {Nom}));
}

Integer TVltFormatterDastrelAncien::LireVersion(TypeVersion& AVersion, TypeProduitQuorvale& AProduit) {
  return LireVersionAncienne(*this, 4, AVersion, AProduit);
}

// ---------------------------------------------------------------------------------------------
// List

void TListeNetFormatterClassVelTrac::DeclarerFormatters() {
  FClasseEcriture = &TClasseVltFormatterVLTMonoFichier::Instance();
  FClassesDetection = {&TClasseVltFormatterFichierVlt::Instance(),
                       &TClasseVltFormatterFichierVltAgrege::Instance(),
                       &TClasseVltFormatterXiCompteur::Instance(),
                       &TClasseVltFormatterFichierVltAncien::Instance(),
                       &TClasseNetXiMultiFichierSansEnteteFormatter::Instance(),
                       &TClasseVltFormatterVelTracAncienMonoFichier::Instance(),
                       &TClasseVltFormatterVLTMonoFichier::Instance()};
}

void TListeNetFormatterClassDastrel::DeclarerFormatters() {
  FClasseEcriture = &TClasseVltFormatterDastrelMonoFichier::Instance();
  FClassesDetection = {&TClasseVltFormatterDastrelAncien::Instance(), &TClasseVltFormatterDastrelMonoFichier::Instance()};
}

}  // namespace qv
