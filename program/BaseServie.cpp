#include "program/BaseServie.h"

#include "admin/served/SauvegardeArchivageBaseServie.h"
#include "program/InstanciateurBaseServeur.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

#include "core/base/Exception.h"
#include "core/base/ResourceString.h"
#include "core/serial/Erreur.h"
#include "core/base/Unicode.h"
#include "school/services/teaching/JournalBase.h"
#include "store/ListeNetBases.h"

namespace qv {

QV_RESOURCESTRING(SFichierBaseExistant, u"Le fichier %s existe déjà.")
QV_RESOURCESTRING(SCreationFichierBaseImpossible, u"Le fichier %s ne peut être créé : %s")
QV_RESOURCESTRING(SEnregistrementBaseServie, u"Enregistrement de la base servie : %s")

namespace {
void LeverSiErreur(const TRef<IErreur>& AErreur) {
  if (AErreur && AErreur->EstErreur()) AErreur->Lever();
}

TNetBase& BaseServie() {
  TNetBase* Base = GetListeBases().GetNetBase(0);
  if (!Base) throw Exception(u"Aucun instanciateur de bases");
  return *Base;
}
}  // namespace

void AssurerInstanciateurBases(TMulticastEventsManager* AEvenements) {
  if (!GetListeBases().InstanciateurBase())
    GetListeBases().SetInstanciateurBase(TRef<IInstanciateurBase>(Creer<TInstanciateurBaseServeur>(AEvenements).get()));
}

void OuvrirBaseServie(const String& ANom) {
  TRef<IErreur> Erreur;
  BaseServie().Ouvrir(ANom, {GOF_LectureEcritureExclusive}, Erreur);
  LeverSiErreur(Erreur);
}

void CreerFichierBaseServie(const String& ANom) {
  // The name is taken first, atomically: a file that exists, even one made meanwhile, is never
  // written over.
  const std::string Chemin = StringVersUtf8(ANom);
  const int Fd = ::open(Chemin.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_CLOEXEC, 0600);
  if (Fd < 0) {
    if (errno == EEXIST) throw Exception(Texte(SFichierBaseExistant, {ANom}));
    throw Exception(Texte(SCreationFichierBaseImpossible, {ANom, Utf8VersString(std::strerror(errno))}));
  }
  ::close(Fd);
  try {
    TNetBase& Base = BaseServie();
    TRef<IErreur> Erreur;
    Base.Creer(ANom, {GOF_LectureEcritureExclusive}, Erreur);
    LeverSiErreur(Erreur);
    // The base's journal records its creation, written with it.
    EmpilerBaseCourante();
    SetNumeroBaseCourante(0);
    const bool Inscrite = EnregistrerOperationInformationBase(IBO_Creation);
    DepilerBaseCourante();
    if (Inscrite) {
      Base.Ecrire(nullptr, nullptr, Erreur);
      LeverSiErreur(Erreur);
    }
    Base.Fermer(false, 0, nullptr, 0);
    LibererNetBase(0);
  } catch (...) {
    LibererNetBase(0);
    ::unlink(Chemin.c_str());
    throw;
  }
}

void FermerBaseServie() {
  // A backup or archive running ends first (its copy stopped): it reads the base's file.
  ArreterSauvegardeArchivageBaseServie();
  // No base at number 0 (none given, or its loading failed and freed it): nothing to save, and
  // none is made only to be closed.
  if (!EstNetBaseAssignee(0)) return;
  TNetBase* Base = GetNetBaseParNumero(0);
  String Echec;
  if (Base->EstChargee()) {
    try {
      TRef<IErreur> Erreur;
      Base->Ecrire(nullptr, nullptr, Erreur);
      LeverSiErreur(Erreur);
    } catch (const Exception& E) {
      Echec = E.Message();
    }
    Base->Fermer(false, 0, nullptr, 0);
  }
  LibererNetBase(0);
  if (!Echec.empty()) throw Exception(Texte(SEnregistrementBaseServie, {Echec}));
}

bool BaseServieChargee() { return EstNetBaseChargee(0); }

}  // namespace qv
