#include "services/BufferDynamique.h"

#include <gtest/gtest.h>
#include <sys/socket.h>
#include <unistd.h>

#include <string>

namespace qv {
namespace {

std::string Lire(TBufferDynamique& ABuffer, size_t ANombre) {
  std::string R(ANombre, '\0');
  if (!ABuffer.Get(R.data(), ANombre)) return "<refusé>";
  return R;
}

TEST(BufferDynamique, LectureAcrossChunksSauvegardeEtRestauration) {
  TRefBufferDynamique Buffer = TRefBufferDynamique::Creer();
  Buffer->Put("abc", 3);
  Buffer->Put("", 0);
  Buffer->Put("defghi", 6);
  EXPECT_EQ(Buffer->GetSize(), 9u);

  Buffer->Sauver();
  EXPECT_EQ(Lire(*Buffer, 5), "abcde");
  Buffer->Restaurer();
  EXPECT_EQ(Buffer->GetSize(), 9u);
  EXPECT_EQ(Lire(*Buffer, 5), "abcde");

  // Bytes put after a save are counted from the saved head too (they share its chunk).
  Buffer->Sauver();
  EXPECT_EQ(Lire(*Buffer, 2), "fg");
  Buffer->Put("XY", 2);
  Buffer->Restaurer();
  EXPECT_EQ(Buffer->GetSize(), 6u);
  EXPECT_EQ(Buffer->NombreMorceaux(), 1u);
  EXPECT_EQ(Lire(*Buffer, 6), "fghiXY");
  Buffer->Put("fghi", 4);

  // Too few bytes: refused, the read head stays.
  EXPECT_EQ(Lire(*Buffer, 10), "<refusé>");
  EXPECT_EQ(Buffer->GetSize(), 4u);

  // A head saved on an empty buffer designates the first byte put after it.
  EXPECT_EQ(Lire(*Buffer, 4), "fghi");
  EXPECT_TRUE(Buffer->EstVide());
  Buffer->Sauver();
  Buffer->Put("jk", 2);
  EXPECT_EQ(Lire(*Buffer, 2), "jk");
  Buffer->Restaurer();
  EXPECT_EQ(Lire(*Buffer, 1), "j");
  Buffer->Sauver();
  EXPECT_EQ(Lire(*Buffer, 1), "k");
  Buffer->ReInitSauvegarde();
  Buffer->Restaurer();  // nothing saved any more
  EXPECT_TRUE(Buffer->EstVide());

  TRefBufferDynamique Autre = Buffer;
  EXPECT_EQ(Buffer->RefCount(), 2);
  Buffer->Put("x", 1);
  Buffer->Clear();
  EXPECT_TRUE(Autre->EstVide());
}

TEST(BufferDynamique, SocketEnvoiEtReception) {
  int Paire[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, Paire), 0);
  TRefBufferDynamique Emission = TRefBufferDynamique::Creer();
  TRefBufferDynamique Reception = TRefBufferDynamique::Creer();
  std::string Donnees(3000, '\0');
  for (size_t I = 0; I < Donnees.size(); ++I) Donnees[I] = static_cast<char>(I * 7);
  Emission->Put(Donnees.data(), Donnees.size());
  EXPECT_TRUE(Emission->EcrireSocket(Paire[0]));
  EXPECT_TRUE(Emission->EstVide());
  EXPECT_FALSE(Reception->LireSocket(-1));
  while (Reception->GetSize() < Donnees.size()) ASSERT_TRUE(Reception->LireSocket(Paire[1]));
  EXPECT_EQ(Lire(*Reception, Donnees.size()), Donnees);
  EXPECT_FALSE(Reception->LireSocket(Paire[1]));  // nothing waiting
  close(Paire[0]);
  close(Paire[1]);
}

// Bytes spread over several chunks, the read head inside the first, leave in order; a socket
// that takes only part of them consumes that part, the rest staying for the next send.
TEST(BufferDynamique, EnvoiDeLaChaineSocketPleine) {
  int Paire[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, Paire), 0);
  const int Petit = 4096;
  ASSERT_EQ(setsockopt(Paire[0], SOL_SOCKET, SO_SNDBUF, &Petit, sizeof Petit), 0);
  TRefBufferDynamique Emission = TRefBufferDynamique::Creer();
  std::string Donnees;
  for (const size_t Taille : {1000u, 5000u, 3u, 300000u}) {
    std::string Bloc(Taille, '\0');
    for (size_t I = 0; I < Taille; ++I) Bloc[I] = static_cast<char>(Donnees.size() + I * 13);
    Emission->Put(Bloc.data(), Bloc.size());
    Donnees += Bloc;
  }
  ASSERT_TRUE(Emission->Sauter(300));
  Donnees.erase(0, 300);
  std::string Recu;
  bool Partiel = false;
  for (int Tour = 0; Tour < 100000 && Recu.size() < Donnees.size(); ++Tour) {
    EXPECT_TRUE(Emission->EcrireSocket(Paire[0]));
    char Tampon[65536];
    for (ssize_t Lu; (Lu = recv(Paire[1], Tampon, sizeof Tampon, MSG_DONTWAIT)) > 0;) Recu.append(Tampon, static_cast<size_t>(Lu));
    if (!Emission->EstVide()) Partiel = true;
    ASSERT_EQ(Recu.size() + Emission->GetSize(), Donnees.size());
  }
  EXPECT_TRUE(Partiel) << "the socket was never full";
  EXPECT_TRUE(Recu == Donnees);
  close(Paire[0]);
  close(Paire[1]);
}

// Bytes held elsewhere leave as held ones do: the count the socket took is what arrives, in
// order, a full socket taking part of them; nothing to send or no socket sends nothing.
TEST(BufferDynamique, EnvoiDOctetsExterieursSocketPleine) {
  int Paire[2];
  ASSERT_EQ(socketpair(AF_UNIX, SOCK_STREAM, 0, Paire), 0);
  const int Petit = 4096;
  ASSERT_EQ(setsockopt(Paire[0], SOL_SOCKET, SO_SNDBUF, &Petit, sizeof Petit), 0);
  std::string Donnees(300000, '\0');
  for (size_t I = 0; I < Donnees.size(); ++I) Donnees[I] = static_cast<char>(I * 13 + I / 1024);
  const auto* Octets = reinterpret_cast<const Byte*>(Donnees.data());
  EXPECT_EQ(TBufferDynamique::EcrireSocket(Paire[0], Octets, 0), 0u);
  EXPECT_EQ(TBufferDynamique::EcrireSocket(-1, Octets, Donnees.size()), 0u);
  std::string Recu;
  size_t Envoye = 0;
  bool Partiel = false;
  for (int Tour = 0; Tour < 100000 && Recu.size() < Donnees.size(); ++Tour) {
    const size_t Pris = TBufferDynamique::EcrireSocket(Paire[0], Octets + Envoye, Donnees.size() - Envoye);
    Envoye += Pris;
    if (Envoye < Donnees.size()) Partiel = true;
    char Tampon[65536];
    for (ssize_t Lu; (Lu = recv(Paire[1], Tampon, sizeof Tampon, MSG_DONTWAIT)) > 0;) Recu.append(Tampon, static_cast<size_t>(Lu));
    ASSERT_EQ(Recu.size(), Envoye);
  }
  EXPECT_TRUE(Partiel) << "the socket was never full";
  EXPECT_TRUE(Recu == Donnees);
  close(Paire[0]);
  close(Paire[1]);
}

}  // namespace
}  // namespace qv
