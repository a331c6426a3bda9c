/*
 * Builds the messages of the network exceptions and finds which program holds a local port. The
 * activation exception runs that lookup while it is being constructed, and the result decides
 * which of its two messages it carries. The lookup has two stages: a table file turns the port
 * into a socket inode, then a walk over the process folders looks for a link to that inode. A file
 * or folder that can't be read yields an empty result or is skipped, so the exception still gets
 * its more general message.
 */
#include "net/ExceptionsReseau.h"

#include <filesystem>
#include <fstream>
#include <sstream>
#include <system_error>

#include "core/base/Format.h"
#include "core/base/Unicode.h"

namespace qv {

QV_DEFINIR_EXCEPTION(EExceptionReseau)

EConversionPortImpossible::EConversionPortImpossible(const String& APort) : FPort(APort) {
  SetMessage(Texte(SConversionPortImpossible, {FPort}));
}

EActivationImpossible::EActivationImpossible(TypeDefinitionProtocole AProtocole, Integer APortNum)
    : FProtocole(AProtocole), FPortNum(APortNum) {
  // The lookup takes 16 bits, so 65616 would be searched as port 80, while the message shows the
  // full FPortNum.
  const Word Port = static_cast<Word>(FPortNum & 0xFFFF);
  const std::optional<String> Application =
      FProtocole == TCP ? ApplicationUtilisantPortTcp(Port) : ApplicationUtilisantPortUdp(Port);
  const String NomProtocole = CNomsProtocoles.at(FProtocole);
  if (Application)
    SetMessage(Texte(SActivationImpossiblePortUtilise, {NomProtocole, FPortNum, *Application}));
  else
    SetMessage(Texte(SActivationImpossible, {NomProtocole, FPortNum}));
}

EErreurReseau::EErreurReseau(Integer ACodeErreur, const String& AAdrDistant)
    : FCodeErreur(ACodeErreur), FAdrDistant(AAdrDistant) {
  SetMessage(Texte(SErreurReseau, {Format(u"(%d)", {FCodeErreur}), FAdrDistant}));
}

namespace {

namespace fs = std::filesystem;

// The inode of the first row of the table whose local port is APort; 0 when none.
unsigned long InodeDuPort(const std::string& ATable, Word APort) {
  std::ifstream Fichier(ATable);
  std::string Ligne;
  // A table that can't be opened also fails here and gives 0.
  if (!std::getline(Fichier, Ligne)) return 0;  // the heading
  while (std::getline(Fichier, Ligne)) {
    std::istringstream Champs(Ligne);
    std::string Rang, Local, Distant, Etat, Files, Minuterie, Retransmissions, Uid, Delai;
    unsigned long Inode = 0;
    // The inode is the tenth field, so the nine before it are read only to reach it; a shorter row
    // is skipped.
    if (!(Champs >> Rang >> Local >> Distant >> Etat >> Files >> Minuterie >> Retransmissions >> Uid >> Delai >> Inode))
      continue;
    const size_t DeuxPoints = Local.find(':');
    if (DeuxPoints == std::string::npos) continue;
    unsigned long Port = 0;
    try {
      // The port follows the colon in hexadecimal: "0100007F:1F90" gives 0x1F90, that is 8080.
      // Text that isn't a number makes stoul throw, which skips the row.
      Port = std::stoul(Local.substr(DeuxPoints + 1), nullptr, 16);
    } catch (const std::exception&) {
      continue;
    }
    if (Port == APort) return Inode;
  }
  return 0;
}

}  // namespace

std::optional<String> ApplicationUtilisantPort(TypeDefinitionProtocole AProtocole, Word APort,
                                               const std::string& ARacineProc) {
  const unsigned long Inode =
      InodeDuPort(ARacineProc + (AProtocole == TCP ? "/net/tcp" : "/net/udp"), APort);
  if (Inode == 0) return std::nullopt;
  const std::string Cible = "socket:[" + std::to_string(Inode) + "]";
  std::error_code Erreur;
  for (fs::directory_iterator Processus(ARacineProc, Erreur), Fin; !Erreur && Processus != Fin;
       Processus.increment(Erreur)) {
    const std::string Pid = Processus->path().filename().string();
    // Only the folders named by digits are processes; entries such as "self" or "net" are passed
    // over.
    if (Pid.empty() || Pid.find_first_not_of("0123456789") != std::string::npos) continue;
    std::error_code ErreurFd;
    // This walk has its own error code, so a process whose descriptors can't be listed is skipped
    // without ending the outer walk.
    for (fs::directory_iterator Fd(Processus->path() / "fd", ErreurFd), FinFd; !ErreurFd && Fd != FinFd;
         Fd.increment(ErreurFd)) {
      std::error_code ErreurLien;
      const fs::path Lien = fs::read_symlink(Fd->path(), ErreurLien);
      // A descriptor closed since the listing gives a link error and is ignored.
      if (ErreurLien || Lien.string() != Cible) continue;
      std::error_code ErreurExe;
      const fs::path Exe = fs::read_symlink(Processus->path() / "exe", ErreurExe);
      std::string Nom = ErreurExe ? std::string() : Exe.filename().string();
      if (Nom.empty()) {
        std::ifstream Comm(Processus->path() / "comm");
        std::getline(Comm, Nom);
      }
      if (Nom.empty()) return std::nullopt;
      return Utf8VersString(Nom);
    }
  }
  return std::nullopt;
}

std::optional<String> ApplicationUtilisantPortTcp(Word APort) { return ApplicationUtilisantPort(TCP, APort, "/proc"); }
std::optional<String> ApplicationUtilisantPortUdp(Word APort) { return ApplicationUtilisantPort(UDP, APort, "/proc"); }

}  // namespace qv
