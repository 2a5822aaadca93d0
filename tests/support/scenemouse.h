#pragma once

#include <QGraphicsItem>
#include <QGraphicsView>
#include <QPoint>
#include <QPointF>
#include <QRectF>
#include <QWidget>
#include <QWindow>
#include <QtTest>

// The mouse on points of a scene that a view in a window shows, pressed and released through
// the window system as the user's is: the view scrolls the point into sight first.
namespace SceneMouse {

inline QPoint windowPoint(QWidget *window, QGraphicsView *view, const QPointF &scenePoint)
{
    view->ensureVisible(QRectF(scenePoint, QSizeF(1, 1)), 20, 20);
    const QPoint global = view->viewport()->mapToGlobal(view->mapFromScene(scenePoint));
    return window->windowHandle()->mapFromGlobal(global);
}

inline void press(QWidget *window, QGraphicsView *view, Qt::MouseButton button, const QPointF &scenePoint)
{
    QTest::mousePress(window->windowHandle(), button, Qt::NoModifier, windowPoint(window, view, scenePoint));
}

inline void release(QWidget *window, QGraphicsView *view, Qt::MouseButton button, const QPointF &scenePoint)
{
    QTest::mouseRelease(window->windowHandle(), button, Qt::NoModifier,
                        windowPoint(window, view, scenePoint));
}

inline void click(QWidget *window, QGraphicsView *view, Qt::MouseButton button, const QPointF &scenePoint)
{
    press(window, view, button, scenePoint);
    release(window, view, button, scenePoint);
}

inline QPointF centre(const QGraphicsItem *item)
{
    return item->sceneBoundingRect().center();
}

} // namespace SceneMouse
