/*
 * Saves images of bases to disk so that they can be compared. The request, processed on the
 * server, runs one command for the clients and for the server itself, then may reload the served
 * base's files into a spare base and run a second command on that copy. The command writes a base
 * to memory and then to a file. In both orders FEnPlace separates those built by this program from
 * those rebuilt from a connection, whose sender is checked and whose folder is ignored.
 */
#include "verify/comparison/CommandeVerificationBases.h"

#include <fcntl.h>
#include <unistd.h>

#include <memory>

#include "admin/OrdreGetStreamBase.h"
#include "core/base/AuFinal.h"
#include "core/base/Chaines.h"
#include "core/base/DateHeure.h"
#include "core/base/Flux.h"
#include "core/config/DonneesApplication.h"
#include "core/config/Journal.h"
#include "core/ordres/ComportementLocal.h"
#include "core/ordres/I_GestionnaireInterlocuteurs.h"
#include "core/serial/BinaryFormatter.h"
#include "core/serial/Erreur.h"
#include "core/systeme/QVDirectory.h"
#include "core/systeme/QVPath.h"
#include "services/DefinitionProtocole.h"
#include "store/ListeNetBases.h"
#include "store/NetBase.h"
#include "store/NetFormatter.h"

namespace qv {

QV_DEFINIR_CLASSE(TCommandeEnregistrerBaseClientEtServeur, TCommandeReseau)
QV_DEFINIR_CLASSE(TOrdreDemanderEnregistrementBaseClientEtServeur, TRequeteReseau)

namespace {

// Shared by the writing of images and the reading back of the base's files, so that both
// directions use the same format settings.
std::unique_ptr<TBinaryFormatter> FormatterImage(TStream* AFlux) {
  return TClasseFormatterBinaire::DeBinaryFormatterWithSize().CreerFormatter(AFlux, &TEncoding::UTF8(), false);
}

// The folder exists or could be made, and a file can be created in it (that file removed again).
bool DossierImageUtilisable(const String& ADossier, const String& AMachine) {
  if (ADossier.empty() || !TDirectory::CreateDirectory(ADossier)) return false;
  const std::string Essai = StringVersUtf8(TPath::Make(ADossier, u"fichierTest_" + AMachine + u".txt"));
  // O_EXCL makes the open fail when the name is already taken, even by a symbolic link, so the
  // unlink below only removes a file created here. A folder where the name exists counts as
  // unusable.
  const int Fd = ::open(Essai.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0600);
  if (Fd < 0) return false;
  ::close(Fd);
  ::unlink(Essai.c_str());
  return true;
}

bool GenreImageConnu(const String& AGenre) { return AGenre == CGenreImageMemoire || AGenre == CGenreImageFichier; }

// For callers that drop the result: a TErreur answered by the order goes no further than this
// function.
void ExecuterOrdreSansResultat(TOrdreReseau& AOrdre, const TComportementCS* AComportement, Integer AAutorisations) {
  TRef<IResultat> Resultat;
  AOrdre.Executer(AComportement, AAutorisations, Resultat);
}

}  // namespace

String RacineComparaisonBases() { return TPath::Make(RepertoireDonneesApplication(), u"ComparaisonBases"); }

String DossierComparaisonBases() { return TPath::Make(RacineComparaisonBases(), DateJournal(Date())); }

// For example "/data/Lycee.xyz", machine "PC1" and kind "MEMOIRE" give "Lycee_PC1_MEMOIRE.SAV".
String NomImageBase(const String& AFichierBase, const String& AMachine, const String& AGenre) {
  return ChangeFileExt(ExtractFileName(AFichierBase), u"") + u"_" + AMachine + u"_" + AGenre + u".SAV";
}

// ---------------------------------------------------------------------------------------------
// The command

TCommandeEnregistrerBaseClientEtServeur::TCommandeEnregistrerBaseClientEtServeur(const String& ADossier, Integer ANumeroBase,
                                                                                 const TRef<IInterlocuteur>& AInterlocuteur,
                                                                                 const String& AGenre)
    : TCommandeReseau(AInterlocuteur), FNumeroBase(ANumeroBase), FDossier(ADossier), FGenre(AGenre), FEnPlace(true) {}

// The order of the fields is the wire format: DeserialiserRequete must read them in the same
// sequence. FEnPlace is not sent, so a received command keeps its default, False.
void TCommandeEnregistrerBaseClientEtServeur::SerialiserRequete(IFormatter* AFormatter, const TCustomFormatSerialisation* AFormat) {
  TCommandeReseau::SerialiserRequete(AFormatter, AFormat);
  AFormatter->EcrireInteger(FNumeroBase);
  AFormatter->EcrireChaine(FDossier);
  AFormatter->EcrireChaine(FGenre);
}

void TCommandeEnregistrerBaseClientEtServeur::DeserialiserRequete(IFormatter* AFormatter,
                                                                  const TCustomFormatSerialisation* AFormat) {
  TCommandeReseau::DeserialiserRequete(AFormatter, AFormat);
  AFormatter->LireInteger(FNumeroBase);
  AFormatter->LireChaine(FDossier);
  AFormatter->LireChaine(FGenre);
}

String TCommandeEnregistrerBaseClientEtServeur::NomMachine() const { return NomMachineLocale(); }

void TCommandeEnregistrerBaseClientEtServeur::Traiter(TRef<IResultat>& AResultat) {
  AResultat.Vider();
  // The kind is part of the file's name.
  if (!GenreImageConnu(FGenre)) throw Exception(Texte(SGenreImageBaseInconnu, {FGenre}));
  // Only a received command comes through here. The folder it carried is replaced before any use,
  // so a sender cannot choose where the file is written. Exceptions raised before the try below
  // leave Traiter, while later ones are turned into a TErreur.
  if (!FEnPlace) {
    ExpediteurAdministrateurOrdreBase(*this, true);
    FDossier = DossierComparaisonBases();
  }
  TNetBase* Base = GetNetBaseParNumero(FNumeroBase);
  try {
    if (!Base || !Base->EstChargee()) throw Exception(Texte(SBaseAEnregistrerAbsente, {FNumeroBase}));
    const String Machine = NomMachine();
    String Dossier = FDossier;
    // The temporary folder is asked for only when the wanted one fails the trial; an empty answer
    // ends in the error below.
    if (!DossierImageUtilisable(Dossier, Machine)) Dossier = CreerDossierTemporairePrive(u"ComparaisonBases");
    if (Dossier.empty()) throw Exception(Texte(SAucunDossierPourImageBase));
    const String Fichier = TPath::Make(Dossier, NomImageBase(Base->GetNomFichier(), Machine, FGenre));
    // The image is built whole in memory and saved only once the writing has succeeded, so an
    // error reported by Ecrire leaves no partial file.
    TMemoryStream Flux;
    {
      const std::unique_ptr<TBinaryFormatter> Formatter = FormatterImage(&Flux);
      Base->AjouterEtat(EB_EcritureFlux);
      // Takes the writing state off again on every way out of the block, including the exception
      // raised for Erreur.
      const TAuFinal Fin([Base] { Base->RetirerEtat(EB_EcritureFlux); });
      TRef<IErreur> Erreur;
      Base->Ecrire(Formatter.get(), nullptr, Erreur);
      if (Erreur) throw Exception(Texte(SErreurEcritureBase));
    }
    Flux.SaveToFile(Fichier);
  } catch (Exception& E) {
    AResultat = Creer<TErreur>(true, E.Message());
  }
}

// ---------------------------------------------------------------------------------------------
// The request

TOrdreDemanderEnregistrementBaseClientEtServeur::TOrdreDemanderEnregistrementBaseClientEtServeur(
    const String& ADossier, const TRef<IInterlocuteur>& AInterlocuteur, bool AAvecImageFichier)
    : TRequeteReseau(AInterlocuteur),
      FDossier(TPath::Make(ADossier, DateJournal(Date()))),
      FAvecImageFichier(AAvecImageFichier),
      FEnPlace(true) {}

void TOrdreDemanderEnregistrementBaseClientEtServeur::SerialiserRequete(IFormatter* AFormatter,
                                                                        const TCustomFormatSerialisation* AFormat) {
  TRequeteReseau::SerialiserRequete(AFormatter, AFormat);
  AFormatter->EcrireChaine(FDossier);
  AFormatter->EcrireBooleen(FAvecImageFichier);
}

// FDossier has to be read even though Traiter ignores it, because the flag follows it in the
// stream.
void TOrdreDemanderEnregistrementBaseClientEtServeur::DeserialiserRequete(IFormatter* AFormatter,
                                                                          const TCustomFormatSerialisation* AFormat) {
  TRequeteReseau::DeserialiserRequete(AFormatter, AFormat);
  AFormatter->LireChaine(FDossier);
  AFormatter->LireBooleen(FAvecImageFichier);
}

void TOrdreDemanderEnregistrementBaseClientEtServeur::Traiter(TRef<IResultat>& AResultat) {
  AResultat.Vider();
  if (!FEnPlace) ExpediteurAdministrateurOrdreBase(*this, true);
  // Whatever folder the request names.
  const String Dossier = DossierComparaisonBases();
  // Stays empty when the program has no interlocutor manager.
  TRef<IInterlocuteur> Clients;
  if (const TRef<IGestionnaireInterlocuteurs> Gestionnaire = GetGestionnaireInterlocuteurs())
    Clients = Gestionnaire->GetInterlocuteur(CGenreClientsComparaison);
  {
    // Number 0 is looked up by each receiver in its own list of bases, so one command serves the
    // clients and this server alike.
    const std::unique_ptr<TCommandeEnregistrerBaseClientEtServeur> Memoire(
        Construire<TCommandeEnregistrerBaseClientEtServeur>(Dossier, 0, Clients, String(CGenreImageMemoire)));
    // The same object is executed twice: first towards the clients with the special
    // authorisations, then in place for the server's own image.
    ExecuterOrdreSansResultat(*Memoire, nullptr, CAutorisationsComparaisonClients);
    ExecuterOrdreSansResultat(*Memoire, &TComportementLocal::Instance(), 0);
  }
  if (!FAvecImageFichier) return;
  TNetBase* Servie = GetNetBaseParNumero(0);
  // The memory images have already been asked for at this point; without a loaded base 0 only the
  // file image is given up.
  if (!Servie || !Servie->EstChargee()) return;
  TMemoryStream Flux;
  {
    const std::unique_ptr<TBinaryFormatter> Formatter = FormatterImage(&Flux);
    Servie->EcrireFichiersDansFlux(Formatter.get(), false);
  }
  const String NomFichier = Servie->GetNomFichier();
  // Writing left the position at the end of the stream; the reading below has to start from the
  // first byte.
  Flux.SetPosition(0);
  // Noted before the switch to Rang, so that the guard can put it back.
  const Integer Courante = GetNumeroBaseCourante();
  const Integer Rang = GetRangLibreNetBase();
  // Set up before the current base changes, so that the early return and exceptions also restore
  // it. The copy is unloaded before its number is freed.
  const TAuFinal Fin([Rang, Courante] {
    if (TNetBase* Image = GetNetBaseParNumero(Rang)) Image->Decharger();
    LibererNetBase(Rang);
    SetNumeroBaseCourante(Courante);
  });
  SetNumeroBaseCourante(Rang);
  TNetBase* Image = GetListeBases().GetNetBase(Rang);
  if (!Image) return;
  // Gives the copy the served base's file name, so that the two images differ only by their kind:
  // "Lycee_PC1_MEMOIRE.SAV" and "Lycee_PC1_FICHIER.SAV".
  Image->SetNomFichier(NomFichier, false);
  {
    const std::unique_ptr<TBinaryFormatter> Formatter = FormatterImage(&Flux);
    TRef<IErreur> Erreur;
    Image->LireDepuisFlux(Formatter.get(), nullptr, Erreur);
  }
  // Rang only has a meaning in this program's list, so this command is executed in place and not
  // sent to the clients. It must finish before the guard above unloads the copy.
  const std::unique_ptr<TCommandeEnregistrerBaseClientEtServeur> Fichier(
      Construire<TCommandeEnregistrerBaseClientEtServeur>(Dossier, Rang, Clients, String(CGenreImageFichier)));
  ExecuterOrdreSansResultat(*Fichier, &TComportementLocal::Instance(), 0);
}

void DeclarerOrdresVerificationBases() {
  TCommandeEnregistrerBaseClientEtServeur::DeclarerMetaInfoClasse();
  TOrdreDemanderEnregistrementBaseClientEtServeur::DeclarerMetaInfoClasse();
}

String SauvegarderBasesPourComparaison() {
  // This constructor sets FEnPlace, so Traiter skips the check of the sender; there is no
  // connection behind the request.
  const std::unique_ptr<TOrdreDemanderEnregistrementBaseClientEtServeur> Ordre(
      Construire<TOrdreDemanderEnregistrementBaseClientEtServeur>(RacineComparaisonBases(), TRef<IInterlocuteur>(), true));
  ExecuterOrdreSansResultat(*Ordre, &TComportementLocal::Instance(), 0);
  return DossierComparaisonBases();
}

}  // namespace qv
